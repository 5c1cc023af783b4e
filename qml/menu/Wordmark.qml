import QtQuick
import Corvanta

// The game's name in brass, over a rule with a lozenge.
Item {
    id: mark

    width: 340
    height: 76

    component Lettering: Heading {
        width: parent.width
        height: 66
        text: Labels.GameName
        size: 56
        font.letterSpacing: 2
        horizontalAlignment: Text.AlignHCenter
    }

    Lettering { y: 4; color: Theme.night }
    Lettering { y: 2; color: Theme.brassDark }
    Lettering {}

    Rectangle {
        anchors.verticalCenter: lozenge.verticalCenter
        width: mark.width
        height: 2
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0; color: Qt.alpha(Theme.brass, 0) }
            GradientStop { position: 0.5; color: Theme.brass }
            GradientStop { position: 1; color: Qt.alpha(Theme.brass, 0) }
        }
    }

    Rectangle {
        id: lozenge

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 8
        height: 8
        rotation: 45
        antialiasing: true
        color: Theme.brassLight
    }
}
