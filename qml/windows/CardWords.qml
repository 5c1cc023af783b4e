import QtQuick
import Corvanta

// A card's title, an ornamental rule, and its text in all the room below.
Item {
    id: words

    property alias title: title.text
    property alias text: body.text
    property alias size: body.size
    property color accent: Theme.green

    Caption {
        id: title

        width: parent.width
        height: 30
        size: 22
        bold: true
        font { family: Theme.serif; letterSpacing: 1 }
        color: words.accent
        horizontalAlignment: Text.AlignHCenter
    }

    Rectangle {
        id: rule

        anchors { top: title.bottom; topMargin: 3; horizontalCenter: parent.horizontalCenter }
        width: 110
        height: 1
        antialiasing: true
        color: Theme.brassDark

        Rectangle {
            anchors { centerIn: parent; alignWhenCentered: false }
            width: 6
            height: 6
            rotation: 45
            antialiasing: true
            color: parent.color
        }
    }

    Remark {
        id: body

        anchors { top: rule.bottom; topMargin: 6; bottom: parent.bottom }
        font.family: Theme.serif
        color: Theme.ink
    }
}
