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
    // what leaves fades where it stood. The places follow what was shown when the last step had
    // come in whole, since within a step the prompt may go before the offer that goes with it.
    Item {
        id: side

        readonly property var offers: [purchase, rent, gold, management, bidding]
        // Whether each offer, and then the prompt, was shown at the end of the last step.
        property var showing: []
        readonly property real offerHeight: Math.max(0, ...offers.map((offer, index) => showing[index] ? offer.height : 0))
        readonly property bool promptShowing: showing[offers.length] ?? false
        readonly property real promptHeight: promptShowing ? prompt.height + (offerHeight > 0 ? Theme.gap : 0) : 0
        readonly property real offersY: middle(height) - middle(offerHeight + promptHeight)
        readonly property real promptY: offersY + offerHeight + promptHeight - prompt.height

        // Half of a length, or half of the next whole length where it is odd, as an anchor
        // centres: so the offers stand on whole pixels where they can.
        function middle(length: real): real {
            return Math.trunc(length) % 2 ? (length + 1) / 2 : length / 2;
        }

        // What is shown stands where it rests; what is on its way out stays where it stood.
        function settle() {
            offers.forEach((offer, index) => {
                if (showing[index])
                    offer.y = offersY;
            });
            if (promptShowing)
                prompt.y = promptY;
        }

        function look() {
            showing = offers.concat(prompt).map(item => item.shown);
        }

        x: desk.deedX + desk.deedWidth + 12
        width: desk.offerWidth
        height: desk.height
        onShowingChanged: settle()
        onOffersYChanged: settle()
        onPromptYChanged: settle()
        Component.onCompleted: look()

        Connections {
            target: Scene

            function onFlushed() {
                side.look();
            }
        }

        Offer {
            id: purchase

            shown: Scene.node("Auction").shown || Scene.node("Repurchase").shown
            content: PurchaseOffer {}
        }

        Offer {
            id: rent

            node: Scene.node("RentInterface")
            content: RentOffer {}
        }

        Offer {
            id: gold

            node: Scene.node("ValutBuyInterface")
            content: GoldOffer {}
        }

        Offer {
            id: management

            node: Scene.node("Managment")
            content: ManagementOffer {}
        }

        Offer {
            id: bidding

            node: Scene.node("AuctionInterface")
            content: AuctionWindow {}
        }

        CardPrompt {
            id: prompt

            width: parent.width
            wanted: desk.deed
            pointsLeft: true
        }
    }

    component Offer: OnDemand {
        anchors.fill: undefined
        width: parent.width
        fromX: -40
    }
}
