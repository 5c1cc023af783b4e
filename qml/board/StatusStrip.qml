import QtQuick
import Corvanta

// Who must act and what he can do, and the last throw.
Item {
    id: strip

    readonly property SceneObject actor: Scene.node("Actor")
    readonly property SceneObject dice: Scene.node("dicesText")
    // The first of these objects that is shown says what is going on.
    readonly property var hints: [
        ["GlobalText", Labels.AI],
        ["OnlineText", Labels.OT],
        ["AuctionInterface", Labels.HintBid],
        ["Debt", Labels.DebtTitle.arg(Scene.node("Debt").number)],
        ["RentInterface", Labels.HintRent],
        ["Auction", Labels.HintOffer],
        ["Repurchase", Labels.HintOffer],
        ["ValutBuyInterface", Labels.HintOffer],
        ["Turn", Labels.HintThrow],
        ["End", Labels.HintEnd]
    ]
    readonly property var hint: hints.find(row => Scene.node(row[0]).visible) ?? ["", ""]
    // What stands in the strip's band for a moment, as a money note does, and the room that the
    // row leaves it at its left.
    property rect clearOf
    readonly property real leftClear: clearOf.width > 0 && clearOf.y < y + height && clearOf.y + clearOf.height > y ? Math.max(0, clearOf.x + clearOf.width + Theme.gap - x) : 0

    // A player who has just left the game has nothing more to do.
    visible: actor.number > 0 && Scene.node(`PlayerInfo[${actor.number}]`).shown
    height: 44

    Row {
        x: Math.max((strip.width - width) / 2, strip.leftClear)
        spacing: 6

        Glass {
            readonly property real room: strip.width - strip.leftClear - (throwLabel.visible ? throwLabel.width + 6 : 0)

            objectName: strip.actor.path
            width: Math.min(room, Math.ceil(Math.max(name.implicitWidth, advice.implicitWidth)) + 62)
            height: strip.height
            radius: height / 2
            border.color: Theme.playerColors[strip.actor.tint]
            border.width: 1.5

            PlayerBadge {
                x: 7
                y: 7
                size: 30
                tint: strip.actor.tint
            }

            Caption {
                id: name

                x: 44
                y: advice.text ? 3 : 12
                width: parent.width - 60
                node: strip.actor.child("label")
                fontSizeMode: Text.FixedSize
                bold: true
            }

            Caption {
                id: advice

                objectName: "hint"
                x: 44
                y: 22
                width: parent.width - 60
                text: Theme.trimmed(strip.hint[1])
                size: Theme.small
                fontSizeMode: Text.FixedSize
                color: Theme.brassLight
            }
        }

        Paper {
            id: throwLabel

            visible: sum.text !== ""
            width: sum.x + sum.width + 16
            height: strip.height
            radius: height / 2

            Icon {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                name: "casino"
                size: 22
                color: Theme.green
                rotation: -12
            }

            Caption {
                id: sum

                x: 40
                anchors.verticalCenter: parent.verticalCenter
                node: strip.dice
                size: Theme.large
                bold: true
                color: Theme.ink
                onTextChanged: landing.restart()
            }

            NumberAnimation {
                id: landing

                target: throwLabel
                property: "scale"
                from: 0.6
                to: 1
                duration: Theme.slow
                easing.type: Easing.OutBack
            }
        }
    }
}
