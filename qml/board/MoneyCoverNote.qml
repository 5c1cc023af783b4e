import QtQuick
import Corvanta

// Explains why the property panel takes no taps just now. A tap dismisses it.
Reveal {
    id: note

    width: 420
    height: words.height + 24
    shown: node.visible
    fromY: 12

    Paper {
        anchors.fill: parent
    }

    Icon {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        name: "lock_clock"
        size: 28
        color: Theme.brassDark
    }

    Caption {
        id: words

        x: 54
        y: 12
        width: parent.width - x - 34
        text: Theme.trimmed(Labels.HelpCover)
        size: Theme.small + 1
        fontSizeMode: Text.FixedSize
        wrapMode: Text.WordWrap
        color: Theme.ink
    }

    Icon {
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        name: "close"
        size: 18
        color: Theme.inkSoft
    }

    TapArea {
        node: note.node
    }
}
