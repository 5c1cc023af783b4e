import QtQuick
import Corvanta

// A button of a card or a window. The primary one is what to tap next.
GameButton {
    attention: kind === GameButton.Primary
}
