import QtQuick
import Corvanta

// A button that darkens while a tap would not reach it, as on somebody else's turn.
GameButton {
    id: button

    attention: kind === GameButton.Primary

    Rectangle {
        anchors.fill: parent
        z: 1
        radius: button.radius
        color: Theme.night
        opacity: button.node && button.node.inReach ? 0 : 0.35

        Behavior on opacity {
            NumberAnimation { duration: Theme.slow }
        }
    }
}
