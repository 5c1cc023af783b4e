import QtQuick
import Corvanta

// The main card, and beside a deed the offer that goes with it.
Item {
    id: desk

    readonly property bool deed: card.node.sprite === "Paper"
    // A deed grows taller with the screen, and then larger.
    readonly property real zoom: Math.max(1, Math.min(1.2, height / 330))
    readonly property real deedWidth: 220 * zoom
    readonly property real offerWidth: Math.min(290, width - deedWidth - 12)
    readonly property real deedX: Math.round(Math.max(0, (width - 44 - deedWidth - 12 - offerWidth) / 2))
    // The middle of the screen, which is left of the middle of the desk.
    readonly property real middle: (width - 44) / 2
    // Where the main card rests, as large as it is drawn, in the units of the desk's parent; empty
    // while it is away.
    readonly property rect cardBox: card.visible ? Qt.rect(x + card.x - card.width * (zoom - 1) / 2, y + card.y - card.height * (zoom - 1) / 2, card.width * zoom, card.height * zoom) : Qt.rect(0, 0, 0, 0)

    MainCard {
        id: card

        x: (desk.deed ? desk.deedX + desk.deedWidth / 2 : desk.middle) - width / 2
        y: Math.round((desk.height - height) / 2 - (desk.deed ? 0 : 18))
        width: desk.deed ? 220 : 350
        height: desk.deed ? Math.min(316, desk.height) : 204
        scale: desk.zoom
    }

    CardPrompt {
        x: desk.middle - width / 2
        y: card.y + card.height * (1 + desk.zoom) / 2 + 6
        width: 240
        wanted: !desk.deed
    }

    // Beside a deed, the offer and the prompt under it, centred as they stand once whatever is
    // leaving has gone: an offer that takes the place of another comes where it will rest, and
    // what leaves fades where it stood.
    Item {
        id: side

        readonly property var offers: [purchase, rent, gold, management, bidding]
        readonly property real offerHeight: Math.max(0, ...offers.map(offer => offer.shown ? offer.height : 0))
        readonly property real promptHeight: prompt.shown ? prompt.height + (offerHeight > 0 ? Theme.gap : 0) : 0
        readonly property real offersY: middle(height) - middle(offerHeight + promptHeight)

        // Half of a length, or half of the next whole length where it is odd, as an anchor
        // centres: so the offers stand on whole pixels where they can.
        function middle(length: real): real {
            return Math.trunc(length) % 2 ? (length + 1) / 2 : length / 2;
        }

        x: desk.deedX + desk.deedWidth + 12
        width: desk.offerWidth
        height: desk.height

        Offer {
            id: purchase

            resting: side.offersY
            shown: Scene.node("Auction").shown || Scene.node("Repurchase").shown
            content: PurchaseOffer {}
        }

        Offer {
            id: rent

            resting: side.offersY
            node: Scene.node("RentInterface")
            content: RentOffer {}
        }

        Offer {
            id: gold

            resting: side.offersY
            node: Scene.node("ValutBuyInterface")
            content: GoldOffer {}
        }

        Offer {
            id: management

            resting: side.offersY
            node: Scene.node("Managment")
            content: ManagementOffer {}
        }

        Offer {
            id: bidding

            resting: side.offersY
            node: Scene.node("AuctionInterface")
            content: AuctionWindow {}
        }

        CardPrompt {
            id: prompt

            property real rest

            y: rest
            width: parent.width
            wanted: desk.deed
            pointsLeft: true

            Binding on rest {
                when: prompt.shown
                value: side.offersY + side.offerHeight + side.promptHeight - prompt.height
                restoreMode: Binding.RestoreNone
            }
        }
    }

    component Offer: OnDemand {
        id: offer

        // Where the offers rest, and where this one stands: it comes there and leaves from there.
        required property real resting
        property real rest

        anchors.fill: undefined
        y: rest
        width: parent.width
        fromX: -40

        Binding on rest {
            when: offer.shown
            value: offer.resting
            restoreMode: Binding.RestoreNone
        }
    }
}
