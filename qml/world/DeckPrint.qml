import QtQuick
import Corvanta

// A deck of cards lying in its place on the cloth. `field` is one of the Fields that draw from it.
Item {
    id: deck

    required property SceneObject field
    required property color color

    width: 430
    height: 280

    Rectangle {
        anchors.fill: parent
        anchors.margins: -26
        radius: 36
        color: "#30000000"
        border.color: Qt.alpha(Theme.brass, 0.7)
        border.width: 4
    }

    Repeater {
        model: [-3.5, 2.5, -1]

        Rectangle {
            required property real modelData

            anchors.fill: parent
            rotation: modelData
            radius: 20
            color: Theme.paperShade
            border.color: Theme.inkSoft
            border.width: 2
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: deck.color
        border.color: Theme.paper
        border.width: 10

        Rectangle {
            anchors.fill: parent
            anchors.margins: 22
            radius: 8
            color: "transparent"
            border.color: Theme.brassLight
            border.width: 3
        }
    }

    Item {
        x: parent.width / 2
        y: 108

        Ring {
            radius: 66
            color: Theme.paper
            border.width: 5
        }

        Picture {
            anchors.centerIn: parent
            emoji: Theme.spritePicture(deck.field.sprite)
            size: 92
            density: 1
        }
    }

    Lettering {
        x: 40
        y: 178
        width: parent.width - 2 * x
        height: 74
        size: 54
        font.family: Theme.serif
        font.letterSpacing: 6
        color: Theme.text
        text: Theme.trimmed(deck.field.child("Name").text)
    }
}
