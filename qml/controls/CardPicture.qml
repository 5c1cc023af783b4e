import QtQuick
import Corvanta

// A picture that stays sharp on a card that is enlarged and tilted.
Picture {
    density: 1.25 * Theme.scale * Screen.devicePixelRatio
}
