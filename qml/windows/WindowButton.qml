import QtQuick
import Corvanta

// A button that fades while a tap would not reach it, as on somebody else's turn.
GameButton {
    opacity: node.inReach ? 1 : 0.6
    attention: kind === GameButton.Primary

    Behavior on opacity {
        NumberAnimation { duration: Theme.slow }
    }
}
