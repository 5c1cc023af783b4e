pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// The chat button, its phrases, and what the two players said last.
Item {
    id: chat

    component Speech: Reveal {
        property alias text: balloon.text
        property alias point: balloon.point
        property alias color: balloon.color

        width: Math.max(72, Math.min(260, balloon.implicitWidth))
        height: Math.max(40, balloon.implicitHeight)
        fromScale: 0.5

        Balloon {
            id: balloon

            anchors.fill: parent
        }
    }

    GameButton {
        id: button

        anchors { right: parent.right; rightMargin: Theme.gap + 2 * 56 }
        y: 6
        node: Scene.node("DialogButton")
        icon: Scene.node("DialogInterface.DialogSwitch").on ? "chat" : "speaker_notes_off"
        selected: phrases.shown
    }

    Speech {
        x: 190
        y: 66
        node: Scene.node("EnemyDialog")
        text: `${Labels.OpponentsColumn}: ${Theme.trimmed(node.text)}`
        point: Qt.point(24, height)
    }

    Speech {
        anchors.right: button.right
        y: 66
        node: Scene.node("MyDialog")
        text: Theme.trimmed(node.text)
        point: Qt.point(width - button.width / 2, 0)
        color: "#d5efd9"
    }

    Reveal {
        id: phrases

        anchors.right: button.right
        y: 118
        width: grid.width + 2 * Theme.gap
        height: grid.height + 2 * Theme.gap
        node: Scene.node("DialogInterface")
        fromY: -20

        Glass {
            anchors.fill: parent
        }

        Flow {
            id: grid

            anchors.centerIn: parent
            width: 4 * 124 + 3 * spacing
            spacing: 4

            Repeater {
                model: 10

                GameButton {
                    required property int index

                    width: 124
                    node: phrases.node.child(`Dialog[${index}]`)
                    text: Theme.trimmed(node.child("label").text)
                    textSize: Theme.small + 1
                }
            }

            GameButton {
                width: 2 * 124 + grid.spacing
                node: phrases.node.child("DialogSwitch")
                icon: node.on ? "speaker_notes_off" : "chat"
                text: node.on ? Labels.DialogSwitch : Labels.DialogSwitchOn
                textSize: Theme.small
                fill: Theme.green
            }
        }
    }
}
