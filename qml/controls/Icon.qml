import QtQuick
import Corvanta

// A one-colour symbol of the icon font, by its name there.
Text {
    property string name
    property int size: 24

    width: size
    height: size
    text: name
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.icons
    font.pixelSize: size
    font.hintingPreference: Font.PreferNoHinting
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
