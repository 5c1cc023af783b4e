import QtQuick
import Corvanta

// A free Field at its full or half price, a buy-out, or the Field picked in a free choice.
WindowFrame {
    id: offer

    readonly property SceneObject buy: Scene.node("BuyInterface")
    readonly property SceneObject auction: Scene.node("Auction")
    readonly property SceneObject decline: Scene.node("Repurchase")
    readonly property bool pledged: Scene.node("MainCard").tint === 0
    // One bit for each of the three that is shown.
    property int showing
    // These two stay as they were while the offer fades out.
    property bool auctioned
    property bool affordable

    title: auctioned ? (pledged ? Labels.HalfPriceTitle : Labels.ForSaleTitle) : pledged ? Labels.BuyOutTitle : Labels.FreeChoiceTitle
    emoji: "🏷️"
    contentHeight: column.height
    onShowingChanged: {
        if (auction.shown || decline.shown) {
            auctioned = auction.shown;
            affordable = buy.shown;
        }
    }

    // Delayed until a whole step has arrived.
    Binding on showing {
        value: offer.buy.shown + 2 * offer.auction.shown + 4 * offer.decline.shown
        delayed: true
    }

    Column {
        id: column

        width: parent.width
        spacing: 4

        Sum {
            width: parent.width
            node: offer.buy.child("priceText")
        }

        Remark {
            height: 22
            visible: text !== ""
            text: !offer.affordable ? Labels.CannotAfford : !offer.pledged ? "" : offer.auctioned ? Labels.PledgedNote : Labels.BuyOutNote
            color: offer.affordable ? Theme.textSoft : Theme.loss
        }

        ButtonPair {
            no { node: offer.auctioned ? offer.auction : offer.decline; visible: true; icon: offer.auctioned ? "gavel" : "close"; text: offer.auctioned ? Labels.ToAuction : Labels.DeclineOffer }
            yes { node: offer.buy.child("Buy"); visible: offer.affordable; text: Labels.BuyField }
        }
    }
}
