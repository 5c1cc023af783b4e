import QtQuick
import Corvanta

// A colour picture of the emoji font. To animate its size, change `scale`.
Image {
    property string emoji
    property real size: 32
    // Pixels per unit; 1 where it is not on the canvas.
    property real density: Theme.scale * Screen.devicePixelRatio

    width: size
    height: size
    source: emoji && size > 0 ? "image://emoji/" + encodeURIComponent(emoji) : ""
    sourceSize.width: Math.ceil(size * density)
}
