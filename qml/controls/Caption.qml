import QtQuick
import Corvanta

// Plain text. Given too little room it shrinks, though never below the tiny size, and then
// elides. With a `node` it shows that label's text without its padding.
Text {
    property SceneObject node
    property int size: Theme.body
    property bool bold: false

    objectName: node ? node.path : ""
    text: node ? Theme.trimmed(node.text) : ""
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.sans
    font.pixelSize: size
    font.bold: bold
    font.hintingPreference: Font.PreferNoHinting
    fontSizeMode: Text.Fit
    minimumPixelSize: Math.min(size, Math.max(Theme.tiny, 0.6 * size))
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
