import QtQuick
import Corvanta

// A scene toggle as a switch, with its text to the right.
Item {
    id: toggle

    required property SceneObject node
    property string text
    property color textColor: Theme.text
    // The symbols on the knob.
    property string iconOn: "check"
    property string iconOff: "close"

    objectName: node.path
    visible: node.shown
    opacity: area.outOfReach ? Theme.outOfReach : 1
    implicitWidth: track.width + (text ? Theme.gap + Math.ceil(natural.advanceWidth) + 2 : 0)
    implicitHeight: Theme.target

    TextMetrics {
        id: natural

        font: caption.font
        text: toggle.text
    }

    Rectangle {
        id: track

        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 30
        radius: 15
        color: toggle.node.on ? Theme.brass : Theme.glassLight
        border.color: toggle.node.on ? Theme.brassDark : Theme.glassLine

        Rectangle {
            x: toggle.node.on ? parent.width - width - 3 : 3
            y: 3
            width: 24
            height: 24
            radius: 12
            color: toggle.node.on ? Theme.greenDeep : Theme.textSoft

            Behavior on x {
                NumberAnimation { duration: Theme.quick }
            }

            Icon {
                anchors.centerIn: parent
                name: toggle.node.on ? toggle.iconOn : toggle.iconOff
                size: 16
                color: toggle.node.on ? Theme.brassLight : Theme.night
            }
        }
    }

    Caption {
        id: caption

        anchors { fill: parent; leftMargin: track.width + Theme.gap }
        text: toggle.text
        color: toggle.textColor
    }

    TapArea {
        id: area

        node: toggle.node
    }
}
