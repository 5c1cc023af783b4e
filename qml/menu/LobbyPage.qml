import QtQuick
import Corvanta

MenuPage {
    id: page

    readonly property SceneObject node: Scene.node("LobbyEnter")
    readonly property SceneObject message: node.child("Connecting")

    back: node.child("Back")
    title: Labels.MultiGame
    maximumHeight: 490
    tools: Reveal {
        width: 380
        height: Theme.target
        shown: controls.shown && page.message.text !== ""
        fromY: -20

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.danger
        }

        Icon {
            x: 12
            y: 12
            name: "error"
        }

        Caption {
            anchors { fill: parent; leftMargin: 46; rightMargin: Theme.gap }
            node: page.message
            bold: true
            wrapMode: Text.WordWrap
        }
    }

    OnDemand {
        id: controls

        node: page.node.child("controlPanel")

        LobbyControls {}
    }

    Reveal {
        anchors.fill: parent
        node: page.node.child("progressLabel")

        Column {
            anchors { centerIn: parent; verticalCenterOffset: -20 }
            spacing: 20

            Busy {
                anchors.horizontalCenter: parent.horizontalCenter
            }

            Heading {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Labels.Connecting
            }
        }
    }

    OnDemand {
        node: page.node.child("Room")

        LobbyRoom {}
    }
}
