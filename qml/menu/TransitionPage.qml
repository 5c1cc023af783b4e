pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// The way to the local games or the lobby: chips run along a row of Fields to their goal.
Item {
    id: page

    readonly property bool online: Scene.node("Transition").sprite === "Multiplayer"
    // The Fields on the way, each as its picture and its group.
    readonly property var road: [["🏁", 0], ["🌾", 1], ["👞", 4], ["🍀", 0], ["🏠", 5], ["🍞", 8], ["✈️", 12], [online ? "🌍" : "🎲", 15]]
    readonly property real pitch: 78
    property real time

    function share(from: real, to: real): real {
        return Math.max(0, Math.min(1, (time - from) / (to - from)));
    }

    NumberAnimation on time {
        from: 0
        to: 1
        duration: Theme.gameTime(2.5)
    }

    Item {
        id: row

        anchors { centerIn: parent; verticalCenterOffset: -10 }
        width: page.road.length * page.pitch
        height: 104

        Repeater {
            model: page.road.length

            Paper {
                id: field

                required property int index
                readonly property int group: page.road[index][1]

                x: index * page.pitch + 3
                y: 30 * (1 - opacity)
                width: page.pitch - 6
                height: row.height
                radius: 6
                opacity: page.share(0.04 * index, 0.04 * index + 0.12)

                Rectangle {
                    anchors { fill: parent; margins: 4; bottomMargin: 76 }
                    radius: 3
                    color: field.group ? Theme.groupColors[field.group] : Theme.paperShade
                }

                Picture {
                    anchors { centerIn: parent; verticalCenterOffset: 14 }
                    emoji: page.road[field.index][0]
                    size: 48
                }
            }
        }

        Repeater {
            model: page.online ? 4 : 1

            PlayerBadge {
                required property int index
                readonly property real walked: (page.road.length - 1 - index) * page.share(0.1 + 0.1 * index, 0.92)

                x: (walked + 0.5) * page.pitch - size / 2
                y: -22 - 34 * Math.abs(Math.sin(Math.PI * walked))
                z: 4 - index
                tint: index + 1
                size: 42
            }
        }
    }

    Heading {
        anchors { horizontalCenter: parent.horizontalCenter; top: row.bottom; topMargin: 24 }
        text: page.online ? Labels.MultiGame : Labels.LocalGame
        size: 30
        opacity: page.share(0.1, 0.4)
        font.letterSpacing: 2
    }
}
