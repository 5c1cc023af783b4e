import QtQuick
import Corvanta

// Print on the board: centred capitals, which shrink to fit and break only between words.
Text {
    property int size

    color: Theme.ink
    textFormat: Text.PlainText
    font.family: Theme.narrow
    font.pixelSize: size
    font.bold: true
    font.capitalization: Font.AllUppercase
    font.hintingPreference: Font.PreferNoHinting
    fontSizeMode: Text.Fit
    minimumPixelSize: size / 2
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
