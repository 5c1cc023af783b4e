import QtQuick
import Corvanta

// The choice that a drawn card gives: a free Field to buy, or an own one to put up for auction.
WindowFrame {
    id: choice

    readonly property SceneObject node: Scene.node("TradeInterface")
    readonly property bool buying: node.sprite === "FreeChoice"

    title: buying ? Labels.PickToBuy : Labels.PickToSell
    tint: node.tint
    barHeight: 48
    barReserve: close.width
    padding: 6
    contentHeight: Math.min(250, 30 + fields.largest.height * Math.max(1, Math.ceil(fields.count / 7)))
    barContent: WindowButton {
        id: close

        anchors { right: parent.right; margins: 5; verticalCenter: parent.verticalCenter }
        height: 38
        node: choice.node.child("Return")
        kind: fields.count === 0 ? GameButton.Primary : GameButton.Glass
        icon: "close"
        iconSize: 18
        text: Labels.CloseWindow
    }

    FieldGrid {
        id: fields

        anchors.fill: parent
        emptyText: choice.buying ? Labels.NothingToBuy : Labels.NothingToSell
    }
}
