import QtQuick
import Corvanta

// A player's colour and the symbol that goes with it.
Rectangle {
    id: badge

    // His colour number; 0 once he has left.
    property int tint: 0
    property string symbol: Theme.playerSymbols[tint]
    property real size: 26

    width: size
    height: size
    radius: size / 2
    border.color: Qt.lighter(Theme.playerColors[tint], 1.45)
    border.pixelAligned: false
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(Theme.playerColors[badge.tint], 1.12) }
        GradientStop { position: 1; color: Qt.darker(Theme.playerColors[badge.tint], 1.15) }
    }

    Icon {
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        name: badge.symbol
        size: Math.max(1, Math.round(0.62 * badge.size))
        color: Theme.playerTextColors[badge.tint]
    }
}
