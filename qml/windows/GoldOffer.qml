import QtQuick
import Corvanta

// The buy-out of another player's Gold Field.
WindowFrame {
    id: offer

    readonly property SceneObject node: Scene.node("ValutBuyInterface")

    title: Labels.BuyOutTitle
    emoji: Theme.spritePicture("Gold")
    contentHeight: column.height

    Column {
        id: column

        width: parent.width
        spacing: 6

        Sum {
            width: parent.width
            node: offer.node.child("valutPriceText")
        }

        Remark {
            text: Labels.GoldBuyOutNote
            fontSizeMode: Text.FixedSize
        }

        ButtonPair {
            no { node: offer.node.child("ValutCancel"); text: Labels.DeclineOffer }
            yes { node: offer.node.child("ValutBuy"); text: Labels.BuyField }
        }
    }
}
