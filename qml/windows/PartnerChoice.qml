pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// The first step of a deal.
WindowFrame {
    id: choice

    readonly property SceneObject node: Scene.node("TradeInterface")

    title: Labels.PickPartner
    tint: node.tint

    Grid {
        id: partners

        anchors { centerIn: parent; verticalCenterOffset: -(Theme.target + Theme.gap) / 2 }
        columns: 2
        spacing: Theme.gap

        Repeater {
            model: 5

            PartnerButton {
                required property int index

                width: (choice.width - 2 * choice.padding - partners.spacing) / 2
                height: 58
                seat: index + 1
            }
        }
    }

    SettleButton {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 160
        node: choice.node.child("Return")
        pending: false
    }
}
