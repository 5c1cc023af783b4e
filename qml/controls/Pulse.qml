import QtQuick
import Corvanta

// Rings its parent while `active`, to say "tap here". It beats a few times and then rests, so that
// a waiting game draws no frames.
Item {
    id: pulse

    property bool active: false
    property real radius: Theme.radius
    property color color: Theme.brassLight
    property real phase

    anchors.fill: parent
    visible: active

    Rectangle {
        anchors.fill: parent
        anchors.margins: -2 - 9 * pulse.phase
        radius: pulse.radius - anchors.margins
        color: "transparent"
        border.color: pulse.color
        border.width: 3
        opacity: 1 - pulse.phase
    }

    NumberAnimation on phase {
        running: pulse.visible
        from: 0
        to: 1
        loops: 3
        duration: 900
        easing.type: Easing.OutQuad
    }
}
