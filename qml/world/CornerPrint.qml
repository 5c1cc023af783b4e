pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// A corner Field: a medallion in a sunburst, facing the corner at its bottom right.
FieldPlace {
    id: corner

    readonly property var accents: ({ "Start": "#1f7a55", "Holidays": "#1789a8", "Parking": "#34508f", "Crash": "#b3362c" })
    readonly property color accent: accents[node.sprite] ?? Theme.green

    width: height
    color: Qt.alpha(accent, 0.2)
    border.color: Theme.ink
    border.width: 2

    Rectangle {
        anchors.fill: parent
        anchors.margins: 10
        color: "transparent"
        border.color: corner.accent
        border.width: 3
        antialiasing: true
    }

    Item {
        anchors.centerIn: parent
        rotation: -45

        Repeater {
            model: 6

            Rectangle {
                required property int index

                anchors.centerIn: parent
                width: 182
                height: width
                rotation: 15 * index
                color: index % 2 ? Theme.brass : corner.accent
                z: index % 2 ? -1 : 0
                antialiasing: true
            }
        }

        Ring {
            radius: 96
            color: Theme.paper
            border.width: 5
        }

        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -22
            emoji: corner.emoji
            size: 116
            density: 1
        }

        Rectangle {
            x: -width / 2
            y: 42
            width: 196
            height: 52
            radius: 10
            color: Qt.darker(corner.accent, 1.5)
            border.color: Theme.brass
            border.width: 3

            Lettering {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                size: 36
                font.family: Theme.serif
                color: Theme.text
                text: corner.name
            }
        }
    }
}
