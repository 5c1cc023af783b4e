import QtQuick
import Corvanta

// Fills its parent, and measures its children in units: at least 800 x 360 of them.
Item {
    width: parent.width / Theme.scale
    height: parent.height / Theme.scale
    scale: Theme.scale
    transformOrigin: Item.TopLeft
}
