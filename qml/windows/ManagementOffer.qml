import QtQuick
import Corvanta

// What pledging or redeeming the Field has come to, until it is settled.
WindowFrame {
    id: offer

    readonly property SceneObject node: Scene.node("Managment")

    title: Labels.PledgeTitle
    emoji: "🏦"
    contentHeight: column.height

    Column {
        id: column

        width: parent.width
        spacing: 6

        Sum {
            id: total

            width: parent.width
            node: offer.node.child("redemptionText")
            signed: true
        }

        SettleButton {
            width: parent.width
            node: offer.node.child("Return")
            pending: total.amount !== 0
        }
    }
}
