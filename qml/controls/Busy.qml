pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// The five chips hop in turn while something is on its way. After half a minute they rest.
Row {
    id: busy

    property real phase

    spacing: Theme.gap
    topPadding: 12

    NumberAnimation on phase {
        running: busy.visible
        from: 0
        to: 1
        duration: 1200
        loops: 25
    }

    Repeater {
        model: 5

        PlayerBadge {
            id: chip

            required property int index
            readonly property real hop: Math.max(0, Math.min(1, 3 * busy.phase - 0.45 * index))

            tint: index + 1
            size: 30
            transform: Translate { y: -10 * Math.sin(Math.PI * chip.hop) }
        }
    }
}
