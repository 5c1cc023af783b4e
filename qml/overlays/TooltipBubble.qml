pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// One tooltip. It is not drawn until it has a `place`, as the placement in `src/scene/bubble_placement.h` gives one.
Reveal {
    id: bubble

    property var place: null
    property bool placed: false
    // When it took its place, among the bubbles: those that came first choose first again.
    property int turn: 0
    // Where its control stood when it took its place.
    property var aim: null
    // From 0 to 1 as a bubble that has waited for room comes in.
    property real arrival: 1

    // The shapes that its text can take: ordinary, narrow, wide and narrowest.
    function sizes(): var {
        return Array.from({ length: shapes.count }, (_, index) => {
            const shape = shapes.itemAt(index);
            return { shape: index, width: shape.width, height: Math.max(Theme.target, shape.implicitHeight) };
        });
    }

    x: place?.x ?? 0
    y: place?.y ?? 0
    width: place?.width ?? 0
    height: place?.height ?? 0
    onVisibleChanged: {
        if (!visible)
            place = null;
    }
    onPlaceChanged: {
        if (place && !placed && progress === 1)
            arriving.restart();
        placed = place !== null;
    }

    NumberAnimation {
        id: arriving

        target: bubble
        property: "arrival"
        from: 0
        to: 1
        duration: Theme.normal
        easing.type: Easing.OutCubic
    }

    Repeater {
        id: shapes

        model: bubble.visible ? [224, 156, 380, 120] : []

        Balloon {
            required property int index
            required property int modelData

            width: Math.min(modelData, implicitWidth)
            height: bubble.height
            visible: index === bubble.place?.shape
            opacity: bubble.arrival
            scale: 0.92 + 0.08 * bubble.arrival
            text: bubble.node.text
            point: Qt.point(bubble.place?.pointX ?? 0, bubble.place?.pointY ?? 0)
            tip: Qt.point(bubble.place?.tipX ?? 0, bubble.place?.tipY ?? 0)
            tipped: true
            color: "#fff3c4"
        }
    }
}
