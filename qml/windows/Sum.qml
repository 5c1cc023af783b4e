import QtQuick
import Corvanta

// A label's amount in large figures, with its unit. It gives a little jump when it changes.
Item {
    id: sum

    property SceneObject node
    // Marks a gain with a plus, and colours gains and losses.
    property bool signed: false
    property string unit: Labels.ChequesUnit
    property int size: Theme.huge
    readonly property int amount: node ? Number(node.text) : 0

    implicitHeight: size + 8
    onAmountChanged: jump.restart()

    Caption {
        id: figures

        x: (parent.width - width - (sum.unit ? unit.width + 6 : 0)) / 2
        anchors.verticalCenter: parent.verticalCenter
        node: sum.node
        text: (sum.amount < 0 ? "−" : sum.signed && sum.amount > 0 ? "+" : "") + Math.abs(sum.amount)
        size: sum.size
        bold: true
        font.family: Theme.serif
        color: !sum.signed || sum.amount === 0 ? Theme.brassLight : sum.amount > 0 ? Theme.gain : Theme.loss

        NumberAnimation on scale {
            id: jump

            running: false
            from: 1.15
            to: 1
            duration: Theme.normal
        }
    }

    Caption {
        id: unit

        anchors { left: figures.right; leftMargin: 6; baseline: figures.baseline }
        text: sum.unit
        size: Theme.small
        color: Theme.textSoft
    }
}
