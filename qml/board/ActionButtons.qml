import QtQuick
import Corvanta

// The turn's own buttons, under the right thumb. The one that moves the game on is always lowest.
Item {
    id: actions

    // No deal can begin while a card or a window is open.
    required property bool windowOpen
    readonly property real mainHeight: 72

    width: 114
    height: mainHeight

    Column {
        anchors { bottom: parent.top; bottomMargin: 6 }
        spacing: 6

        GameButton {
            width: actions.width
            node: Scene.node("HollidaysPay")
            emoji: Theme.spritePicture("Holidays")
            text: Labels.HolidaysFeeButton
            textSize: Theme.small
        }

        GameButton {
            width: actions.width
            node: Scene.node("TradeButton")
            visible: node.shown && !actions.windowOpen
            icon: "handshake"
            text: Labels.DealButton
        }
    }

    MainAction {
        node: Scene.node("Turn")
        icon: "casino"
        text: Labels.ThrowButton
    }

    MainAction {
        node: Scene.node("End")
        icon: "done_all"
        text: Labels.EndButton
    }

    component MainAction: GameButton {
        anchors.fill: parent
        kind: GameButton.Primary
        stacked: true
        attention: true
        iconSize: 32
        radius: 16
    }
}
