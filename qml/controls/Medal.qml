import QtQuick
import Corvanta

// An achievement's picture in a brass ring.
Rectangle {
    id: medal

    // The achievement, 1 to 32.
    property int number
    property bool unlocked: true
    property real size: 56
    readonly property var pictures: [
        "",
        "💼", "👔", "🎩", "👁️", "🏖️", "⏰", "💊", "🏭",
        "🔗", "🤝", "👑", "🔧", "🦾", "🤖", "🐢", "🐎",
        "🦈", "🚀", "💪", "🎫", "😇", "🛒", "🏦", "🚂",
        "⛏️", "🪙", "💰", "💎", "👣", "⚔️", "🦉", "🧙"
    ]

    width: size
    height: size
    radius: size / 2
    gradient: Gradient {
        GradientStop { position: 0; color: medal.unlocked ? Theme.brassLight : "#56625e" }
        GradientStop { position: 1; color: medal.unlocked ? Theme.brassDark : "#27302e" }
    }

    Rectangle {
        anchors { fill: parent; margins: 0.07 * medal.size }
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: medal.unlocked ? Theme.paperShade : Theme.night }
            GradientStop { position: 1; color: medal.unlocked ? Theme.paper : "#1b2624" }
        }
    }

    Picture {
        anchors.centerIn: parent
        emoji: medal.pictures[medal.number]
        size: 0.62 * medal.size
        opacity: medal.unlocked ? 1 : 0.3
    }

    Icon {
        anchors { right: parent.right; bottom: parent.bottom }
        visible: !medal.unlocked
        name: "lock"
        size: Math.max(1, Math.round(0.3 * medal.size))
        color: Theme.textSoft
        style: Text.Outline
        styleColor: Theme.night
    }
}
