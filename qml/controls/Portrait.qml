import QtQuick
import Corvanta

// A player's badge on a ground of his colour.
Rectangle {
    id: portrait

    property int tint
    readonly property alias badge: badge

    radius: Theme.gap + 1
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.darker(Theme.playerColors[portrait.tint], 3.2) }
        GradientStop { position: 1; color: Qt.darker(Theme.playerColors[portrait.tint], 1.7) }
    }

    PlayerBadge {
        id: badge

        anchors.centerIn: parent
        tint: portrait.tint
        size: 0.58 * Math.min(portrait.width, portrait.height)
    }
}
