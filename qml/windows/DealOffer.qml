import QtQuick
import Corvanta

// A deal laid before the partner, in his colour.
WindowFrame {
    id: offer

    readonly property SceneObject node: Scene.node("TradeInterface")

    title: Labels.DealQuestion.arg(Theme.trimmed(partner.node.child("Text").text))
    tint: partner.node.tint

    DealSlip {
        id: proposer

        width: parent.width / 2 - 20
        height: parent.height - answers.height - 10
        node: offer.node.child("ChangeInterface.Player")
        emptyText: Labels.DealNoFields
    }

    Icon {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: proposer.verticalCenter }
        name: "sync_alt"
        size: 28
        color: Theme.brass
    }

    DealSlip {
        id: partner

        anchors.right: parent.right
        width: proposer.width
        height: proposer.height
        node: offer.node.child("ChangeInterface.Partner")
        emptyText: Labels.DealNoFields
    }

    ButtonPair {
        id: answers

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 360
        no { node: offer.node.child("Cancel"); visible: true; text: Labels.RefuseDeal }
        yes { node: offer.node.child("Confirm"); visible: true; text: Labels.AcceptDeal }
    }
}
