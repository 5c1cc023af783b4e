pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// A deal in the making. It stands round the proposer's unfolded panel, from which he adds his own
// Fields: the two sides at the left, the partner's Fields above, the buttons at the right.
Item {
    id: composer

    readonly property SceneObject node: Scene.node("TradeInterface")
    readonly property SceneObject deal: node.child("ChangeInterface")
    readonly property bool roomy: height > 440
    readonly property Onlooker onlooker: Onlooker {}

    WindowFrame {
        id: sides

        x: 4
        y: 4
        width: 166
        height: Math.min(480, composer.height - 68)
        barHeight: 0
        padding: 5

        DealSlip {
            id: partner

            width: parent.width
            height: (parent.height - 5) / 2
            node: composer.deal.child("Partner")
            emptyText: composer.onlooker.watching ? Labels.DealNoFields : Labels.AskForFields
        }

        DealSlip {
            id: proposer

            anchors.bottom: parent.bottom
            width: parent.width
            height: partner.height
            node: composer.deal.child("Player")
            emptyText: composer.onlooker.watching ? Theme.trimmed(composer.onlooker.computer ? Labels.AI : Labels.OT) : Labels.OfferOwnFields
        }
    }

    WindowFrame {
        x: sides.x + sides.width + 4
        y: composer.roomy ? 58 : 4
        width: composer.width - 130 - x
        height: Math.min(400, composer.height - 168 - y)
        title: Labels.FieldsOf.arg(Theme.trimmed(partner.node.child("Text").text))
        tint: partner.node.tint
        barHeight: composer.roomy ? 38 : 0
        padding: composer.roomy ? 8 : 4

        FieldGrid {
            y: composer.roomy ? 0 : payment.height
            width: parent.width
            height: parent.height - payment.height - (composer.roomy ? 4 : 0)
            chosen: partner.fields
            emptyText: Labels.NothingToAskFor
        }

        AmountBar {
            id: payment

            x: 4
            y: composer.roomy ? parent.height - height : 0
            // On a small screen the chat button lies over this corner.
            width: parent.width - 8 - (!composer.roomy && Scene.node("DialogButton").shown ? 36 : 0)
            node: composer.deal.child("ChangeScroll")
            origin: 0.5
            color: Theme.playerColors[(partner.gain < 0 ? partner : proposer).node.tint]
            lessIcon: "chevron_left"
            moreIcon: "chevron_right"

            Payer {
                x: 50
                slip: partner
            }

            Payer {
                x: parent.width - width - 50
                slip: proposer
                horizontalAlignment: Text.AlignRight
            }
        }
    }

    Column {
        id: partners

        anchors { right: parent.right; top: parent.top; margins: Theme.gap; topMargin: 60 }
        width: 116
        spacing: 3

        Repeater {
            model: 5

            PartnerButton {
                required property int index

                width: partners.width
                height: composer.roomy ? Theme.target : 44
                seat: index + 1
                selected: node.tint === partner.node.tint
            }
        }
    }

    Column {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        width: partners.width
        spacing: 4

        WindowButton {
            width: parent.width
            height: composer.roomy ? 72 : Theme.target
            node: composer.node.child("Trade")
            kind: GameButton.Primary
            stacked: composer.roomy
            icon: composer.roomy ? "handshake" : ""
            iconSize: 30
            text: Labels.MakeOffer
        }

        SettleButton {
            width: parent.width
            node: composer.node.child("Return")
            pending: false
        }
    }

    // Over each half of the bar: who pays while the handle is there.
    component Payer: Caption {
        required property DealSlip slip

        y: -1
        width: parent.width / 2 - 60
        height: 16
        text: Labels.DealPayer.arg(Theme.trimmed(slip.node.child("Text").text))
        size: Theme.small - 1
        bold: slip.gain < 0
        color: slip.gain < 0 ? Theme.brassLight : Theme.textSoft
    }
}
