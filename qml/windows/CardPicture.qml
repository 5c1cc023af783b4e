import QtQuick
import Corvanta

// A picture on the main card, which is enlarged and tilted.
Picture {
    density: 1.25 * Theme.scale * Screen.devicePixelRatio
}
