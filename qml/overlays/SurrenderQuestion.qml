import QtQuick
import Corvanta

Veil {
    id: question

    node: Scene.node("Menu.SurrenderQuestion")

    Paper {
        anchors.centerIn: parent
        width: 400
        height: 226

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            emoji: Theme.spritePicture("Surrender")
            size: 60
        }

        Heading {
            x: 24
            y: 80
            width: parent.width - 2 * x
            height: 66
            text: Labels.SurrenderQuestion
            size: Theme.large + 2
            color: Theme.ink
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
            spacing: 16

            GameButton {
                width: 168
                node: question.node.child("No")
                text: Labels.No
            }

            GameButton {
                width: 168
                node: question.node.child("Yes")
                kind: GameButton.Danger
                icon: "flag"
                text: Labels.Yes
            }
        }
    }
}
