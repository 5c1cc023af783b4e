pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// One shower of paper over its parent, as it becomes visible.
Item {
    id: shower

    property real time

    anchors.fill: parent

    NumberAnimation on time {
        running: shower.visible
        from: 0
        to: 1
        duration: Theme.gameTime(7)
    }

    Repeater {
        model: shower.visible ? 90 : 0

        Rectangle {
            required property int index
            readonly property real lane: Math.random()
            readonly property real lag: Math.random()
            readonly property real turn: (14 + 16 * lane) * shower.time + index

            x: lane * shower.width + 18 * Math.sin(turn / 2)
            y: (shower.height + 40) * (2.2 * shower.time - 1.2 * lag) - 20
            width: 7
            height: 13 * Math.abs(Math.cos(turn))
            rotation: 20 * turn
            antialiasing: true
            color: index % 6 === 0 ? Theme.brassLight : Qt.lighter(Theme.playerColors[index % 6], 1.2)
        }
    }
}
