import QtQuick
import Corvanta

// The back of a Chance or Penalty card.
CardStock {
    id: cover

    required property SceneObject node
    readonly property color dye: Theme.deckColor(node.sprite)

    Rectangle {
        anchors { fill: parent; margins: 8 }
        radius: 5.5
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(cover.dye, 1.15) }
            GradientStop { position: 1; color: Qt.darker(cover.dye, 1.5) }
        }

        Engraving {
            anchors.fill: parent
            opacity: 0.5
            rays: 24
            rings: [[46, 68], [72, 108], [150, 200]]
        }
    }

    Medallion {
        anchors.centerIn: parent
        size: 88
        emoji: Theme.spritePicture(cover.node.sprite)
    }

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
        width: name.width + 44
        height: 34
        radius: 17
        color: Theme.paper
        border { color: Theme.brassDark; width: 1.5; pixelAligned: false }

        Caption {
            id: name

            anchors.centerIn: parent
            text: Theme.trimmed(Scene.node(`Fields[${cover.node.number}]`).child("Name").text)
            size: 21
            bold: true
            font { family: Theme.serif; letterSpacing: 3 }
            color: cover.dye
        }
    }
}
