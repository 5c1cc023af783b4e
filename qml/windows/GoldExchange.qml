import QtQuick
import Corvanta

// Gold bars for cheques: the bars that are left, and the cheques that the rest bring.
WindowFrame {
    id: exchange

    readonly property SceneObject node: Scene.node("ValutChangeInterface")

    title: Labels.ExchangeTitle
    tint: node.tint

    Pan {
        emoji: Theme.spritePicture("Gold")
        heading: Labels.BarsLeft
        node: exchange.node.child("valutText")
    }

    Icon {
        x: (parent.width - width) / 2
        y: 24
        name: "east"
        color: Theme.brass
    }

    Pan {
        id: cheques

        anchors.right: parent.right
        emoji: "💵"
        heading: Labels.ChequesGained
        node: exchange.node.child("balanceText")
        signed: true
    }

    AmountBar {
        y: cheques.height + 6
        width: parent.width
        node: exchange.node.child("Bar")
        color: Theme.playerColors[exchange.tint]
    }

    Remark {
        anchors { left: parent.left; right: settle.left; rightMargin: Theme.gap; verticalCenter: settle.verticalCenter }
        width: undefined
        height: settle.height
        text: Labels.ExchangeRate
        horizontalAlignment: Text.AlignLeft
    }

    SettleButton {
        id: settle

        anchors { right: parent.right; bottom: parent.bottom }
        width: cheques.width
        node: exchange.node.child("Return")
        pending: cheques.amount !== 0
    }

    component Pan: Rectangle {
        property alias emoji: picture.emoji
        property alias heading: heading.text
        property alias node: sum.node
        property alias signed: sum.signed
        readonly property int amount: sum.amount

        width: parent.width / 2 - 20
        height: 72
        radius: 8
        color: Theme.well

        Picture {
            id: picture

            x: 10
            y: 14
            size: 44
        }

        Remark {
            id: heading

            x: 56
            y: 6
            width: parent.width - 60
        }

        Sum {
            id: sum

            x: 60
            y: 24
            width: parent.width - 60
            size: 32
            unit: ""
        }
    }
}
