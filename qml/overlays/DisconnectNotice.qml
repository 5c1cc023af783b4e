import QtQuick
import Corvanta

// A leaver, a lost connection or the end of a rating match.
Item {
    Reveal {
        id: notice

        anchors.horizontalCenter: parent.horizontalCenter
        y: 58
        width: 420
        height: 76
        node: Scene.node("Disconnect")
        fromY: -30

        Glass {
            anchors.fill: parent
            solid: false
            border.color: Theme.loss
            border.width: 2
        }

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            name: "campaign"
            size: 36
            color: Theme.loss
        }

        Caption {
            anchors { fill: parent; margins: Theme.gap; leftMargin: 66 }
            text: Theme.lines(notice.node.text).join("\n")
            size: Theme.body + 2
            bold: true
            wrapMode: Text.Wrap
        }
    }
}
