import QtQuick
import Corvanta

// A surrender or a victory, on a ribbon across the screen.
Item {
    id: announcement

    readonly property SceneObject node: Scene.node("Info")
    readonly property bool victory: node.sprite === "Victory"
    // A surrender's ribbon hangs high, to leave the toppling chip in sight, and a victory's a
    // little low, under an achievement's popup.
    readonly property real lift: victory ? -24 : 0.18 * height
    property real unrolled

    NumberAnimation on unrolled {
        id: unrolling

        from: 0
        to: 1
        duration: Theme.gameTime(1)
        easing.type: Easing.OutBack
    }

    OnTrigger {
        node: announcement.node
        name: "GameOver"
        onFired: unrolling.restart()
    }

    Rectangle {
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -announcement.lift }
        width: parent.width
        height: 124 * announcement.unrolled
        color: Theme.glass

        Shadow {}

        Rectangle {
            anchors { fill: parent; margins: -4; topMargin: 5; bottomMargin: 5 }
            color: "transparent"
            border.color: announcement.victory ? Theme.brass : Theme.playerColors[announcement.node.tint]
            border.width: 2
        }
    }

    Row {
        anchors { centerIn: parent; verticalCenterOffset: -announcement.lift }
        spacing: 24
        scale: announcement.unrolled

        Picture {
            emoji: Theme.spritePicture(announcement.node.sprite)
            size: 88
            rotation: -40 * (1 - announcement.unrolled)

            PlayerBadge {
                anchors { horizontalCenter: parent.right; bottom: parent.bottom; horizontalCenterOffset: -8 }
                tint: announcement.node.tint
                size: 34
            }
        }

        Heading {
            width: Math.min(natural.advanceWidth + 4, announcement.width - 200)
            height: 88
            node: announcement.node.child("label")
            size: 32
            color: announcement.victory ? Theme.brassLight : Theme.text
            wrapMode: Text.Wrap

            TextMetrics {
                id: natural

                font { family: Theme.serif; pixelSize: 32; bold: true }
                text: announcement.node.child("label").text
            }
        }
    }

    Confetti {
        visible: announcement.victory
    }
}
