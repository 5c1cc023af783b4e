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

    Column {
        x: desk.deedX + desk.deedWidth + 12
        anchors.verticalCenter: parent.verticalCenter
        width: desk.offerWidth
        spacing: Theme.gap

        Item {
            width: parent.width
            height: Math.max(...Array.from(children).map(offer => offer.visible ? offer.height : 0))

            Offer {
                shown: Scene.node("Auction").shown || Scene.node("Repurchase").shown
                content: PurchaseOffer {}
            }

            Offer {
                node: Scene.node("RentInterface")
                content: RentOffer {}
            }

            Offer {
                node: Scene.node("ValutBuyInterface")
                content: GoldOffer {}
            }

            Offer {
                node: Scene.node("Managment")
                content: ManagementOffer {}
            }

            Offer {
                node: Scene.node("AuctionInterface")
                content: AuctionWindow {}
            }
        }

        CardPrompt {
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
