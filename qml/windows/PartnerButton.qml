import QtQuick
import Corvanta

// A possible partner in a deal, with what he has.
WindowButton {
    id: button

    required property int seat
    readonly property real badgeSize: height > 50 ? 34 : 22

    node: Scene.node(`TradeInterface.PlayerButton[${seat}]`)
    fill: selected ? Theme.playerColors[node.tint] : Theme.glassLight
    textColor: selected ? Theme.playerTextColors[node.tint] : Theme.text
    Accessible.name: name.text

    PlayerBadge {
        x: size / 4
        anchors.verticalCenter: parent.verticalCenter
        size: button.badgeSize
        tint: button.node.tint
    }

    Column {
        anchors { left: parent.left; leftMargin: 1.5 * button.badgeSize; right: parent.right; rightMargin: 5; verticalCenter: parent.verticalCenter }

        Caption {
            id: name

            width: parent.width
            node: button.node.child("label")
            size: button.height > 50 ? Theme.large : Theme.small + 1
            minimumPixelSize: Theme.tiny
            bold: true
            color: button.textColor
        }

        Caption {
            width: parent.width
            text: `${Scene.node(`PlayerInfo[${button.seat}].CountText`).text} ${Labels.ChequesUnit}`
            size: button.height > 50 ? Theme.small : Theme.tiny
            color: button.textColor
        }
    }

    OnTrigger {
        node: button.node
        name: "Push"
        onFired: pushing.restart()
    }

    NumberAnimation on scale {
        id: pushing

        running: false
        from: 0.85
        to: 1
        duration: Theme.gameTime(0.5)
        easing.type: Easing.OutBack
    }
}
