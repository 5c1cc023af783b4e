pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// One tooltip. It is not drawn until it has a `place`, as placement.js gives one.
Reveal {
    id: bubble

    property var place: null

    x: place?.x ?? 0
    y: place?.y ?? 0
    width: 224
    height: Math.max(Theme.target, (balloon.item as Balloon)?.implicitHeight ?? 0)
    onVisibleChanged: {
        if (!visible)
            place = null;
    }

    Loader {
        id: balloon

        anchors.fill: parent
        active: bubble.visible
        visible: bubble.place !== null
        sourceComponent: Balloon {
            text: bubble.node.text
            point: Qt.point(bubble.place?.pointX ?? 0, bubble.place?.pointY ?? 0)
            color: "#fff3c4"
        }
    }
}
