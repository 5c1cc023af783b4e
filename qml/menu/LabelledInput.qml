import QtQuick
import Corvanta

// An input under its name.
Column {
    property alias name: caption.text
    property alias node: box.node
    property alias placeholder: box.placeholder

    spacing: 2

    Caption {
        id: caption

        width: parent.width
        size: Theme.small
        bold: true
        color: Theme.textSoft
    }

    InputBox {
        id: box

        width: parent.width
    }
}
