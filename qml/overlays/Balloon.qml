import QtQuick
import Corvanta

// Words in a bubble with a pointer. It takes no input.
Rectangle {
    id: balloon

    property alias text: words.text
    // Where the pointer leaves the bubble's edge.
    property point point

    implicitWidth: Math.ceil(natural.advanceWidth) + 2 * words.padding + 2
    implicitHeight: words.implicitHeight
    radius: 10
    color: Theme.paper

    component Pointer: Rectangle {
        width: 15
        height: 15
        rotation: 45
        antialiasing: true
    }

    TextMetrics {
        id: natural

        font: words.font
        text: words.text
    }

    Shadow {}

    Rectangle {
        z: -1
        anchors { fill: parent; margins: -2 }
        radius: balloon.radius + 2
        color: Theme.brassDark
    }

    Pointer {
        z: -1
        anchors.centerIn: pointer
        anchors.alignWhenCentered: false
        scale: 1.27
        color: Theme.brassDark
    }

    Pointer {
        id: pointer

        x: balloon.point.x - width / 2
        y: balloon.point.y - height / 2
        color: balloon.color
    }

    Caption {
        id: words

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        padding: 12
        topPadding: 9
        bottomPadding: 9
        color: Theme.ink
        fontSizeMode: Text.FixedSize
        wrapMode: Text.WordWrap
    }
}
