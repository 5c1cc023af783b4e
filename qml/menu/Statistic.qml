import QtQuick
import Corvanta

// A figure under its name.
Column {
    property alias name: nameText.text
    property alias value: valueText.text

    Caption {
        id: nameText

        size: Theme.small - 1
        color: Theme.textSoft
    }

    Heading {
        id: valueText

        size: Theme.large
        font.capitalization: Font.Capitalize
    }
}
