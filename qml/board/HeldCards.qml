pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// The Chance cards that a player keeps until a stop. The more there are, the closer they lie.
Item {
    id: hand

    required property SceneObject panel
    readonly property var cards: Array.from({ length: 6 }, (_, slot) => panel.child(`ChanceCard[${slot}]`))
    readonly property var held: cards.filter(card => card.shown)
    readonly property real cardWidth: held.length > 1 ? 44 : width
    readonly property real stride: Math.min(cardWidth + 4, (width - cardWidth) / Math.max(1, held.length - 1))
    readonly property SceneObject stop: Scene.node("Stopturn")

    height: Theme.target

    Repeater {
        model: hand.cards.length

        Paper {
            id: card

            required property int index
            readonly property SceneObject node: hand.cards[index]
            readonly property bool playable: area.live && hand.stop.shown && hand.stop.sprite === node.sprite
            // From 0 to 1 as it is played.
            property real flight: 0

            objectName: node.path
            visible: node.shown
            x: Math.max(0, hand.held.indexOf(node)) * hand.stride + 200 * flight
            y: -110 * flight
            z: playable || flight > 0 ? 1 : 0
            width: hand.cardWidth
            height: hand.height
            scale: 1 + flight
            // A card on its way is the one that was played, not one out of reach.
            opacity: (area.outOfReach && flight === 0 ? Theme.outOfReach : 1) * (1 - flight * flight * flight)
            radius: Theme.gap
            border.color: area.hovered ? Theme.brass : Theme.inkGain
            border.width: 2
            onVisibleChanged: {
                playing.stop();
                flight = 0;
            }

            Pulse {
                active: card.playable
                radius: card.radius
            }

            Picture {
                x: 7
                anchors.verticalCenter: parent.verticalCenter
                emoji: Theme.spritePicture(card.node.sprite)
                size: 30
            }

            Caption {
                anchors { fill: parent; margins: 4; leftMargin: 44 }
                visible: hand.held.length === 1
                node: card.node.child("label")
                size: Theme.small
                bold: true
                wrapMode: Text.WordWrap
                color: Theme.inkGain
            }

            TapArea {
                id: area

                node: card.node
            }

            OnTrigger {
                node: card.node
                name: "Chance"
                onFired: playing.restart()
            }

            NumberAnimation {
                id: playing

                target: card
                property: "flight"
                to: 1
                duration: Theme.gameTime(1.8)
                easing.type: Easing.OutCubic
            }
        }
    }
}
