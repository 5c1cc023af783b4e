import QtQuick
import Corvanta

// A window under a title bar. Its children go below the bar.
Baize {
    id: frame

    default property alias content: body.data
    property string title
    // Before the title stands a picture, or else the badge of the player whose colour the bar has.
    property string emoji
    property int tint: 0
    property real barHeight: 38
    // Kept free of the title, for `barContent`.
    property real barReserve: 0
    property alias barContent: bar.data
    property real padding: 10
    // The height that the content needs.
    property real contentHeight

    implicitHeight: barHeight + contentHeight + 2 * padding

    data: [
        Band {
            id: bar

            x: 1.5
            y: 1.5
            width: frame.width - 3
            height: frame.barHeight - 1.5
            visible: frame.barHeight > 0
            radius: frame.radius - 1.5
            color: frame.tint ? Theme.playerColors[frame.tint] : Theme.night

            Picture {
                x: 9
                anchors.verticalCenter: parent.verticalCenter
                emoji: frame.emoji
                size: 24
            }

            PlayerBadge {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                visible: frame.emoji === ""
                tint: frame.tint
            }

            Caption {
                anchors { fill: parent; leftMargin: 42; rightMargin: 8 + frame.barReserve }
                text: frame.title
                size: Theme.large
                bold: true
                wrapMode: Text.WordWrap
                font.family: Theme.serif
                color: frame.tint ? Theme.playerTextColors[frame.tint] : Theme.brassLight
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.brassDark
            }
        },
        Item {
            id: body

            anchors { fill: parent; margins: frame.padding; topMargin: frame.barHeight + frame.padding }
        }
    ]
}
