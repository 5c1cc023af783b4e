import QtQuick
import Corvanta

Item {
    id: popup

    readonly property SceneObject node: Scene.node("Achievement")

    Glass {
        anchors { right: parent.right; rightMargin: Theme.gap }
        y: Scene.node("MainMenuButton").shown ? 62 : 4
        width: 264
        height: 72
        solid: false
        border.color: Theme.brass
        border.width: 2

        Medal {
            id: medal

            x: Theme.gap
            y: Theme.gap
            number: popup.node.number

            Pulse {
                active: true
                radius: medal.radius
            }
        }

        Caption {
            id: headline

            anchors { left: medal.right; right: parent.right; margins: 10 }
            y: Theme.gap
            height: 16
            text: Labels.NewAchieve
            size: Theme.tiny + 1
            bold: true
            color: Theme.textSoft
        }

        Heading {
            anchors { left: headline.left; right: headline.right; top: headline.bottom; bottom: medal.bottom }
            node: popup.node.child("label")
            size: Theme.body + 1
            wrapMode: Text.WordWrap
        }
    }
}
