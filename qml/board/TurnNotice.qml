import QtQuick
import Corvanta

// Says what holds the current player up, and what he can do about it.
Reveal {
    id: notice

    // False while something more pressing needs the room.
    property bool wanted: true
    property string emoji
    property string title
    property string advice
    property color accent: Theme.brass

    width: parent.width
    height: Math.max(56, words.height + 14)
    shown: wanted && node.shown
    fromY: -12

    Glass {
        anchors.fill: parent
        border.color: notice.accent
    }

    Picture {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        emoji: notice.emoji
        size: 36
    }

    Column {
        id: words

        anchors { left: parent.left; leftMargin: 60; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }

        Caption {
            width: parent.width
            text: notice.title
            fontSizeMode: Text.FixedSize
            wrapMode: Text.WordWrap
            bold: true
            color: notice.accent
        }

        Caption {
            width: parent.width
            text: notice.advice
            size: Theme.small
            fontSizeMode: Text.FixedSize
            wrapMode: Text.WordWrap
        }
    }
}
