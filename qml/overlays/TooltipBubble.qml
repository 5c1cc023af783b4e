import QtQuick
import Corvanta

// One tooltip. It is not drawn until it has a `place`, as placement.js gives one.
Reveal {
    id: bubble

    property var place: null

    x: place?.x ?? 0
    y: place?.y ?? 0
    width: Math.min(224, balloon.implicitWidth)
    height: Math.max(Theme.target, balloon.implicitHeight)
    onVisibleChanged: {
        if (!visible)
            place = null;
    }

    Balloon {
        id: balloon

        anchors.fill: parent
        visible: bubble.place !== null
        text: bubble.node.text
        point: Qt.point(bubble.place?.pointX ?? 0, bubble.place?.pointY ?? 0)
        color: "#fff3c4"
    }
}
