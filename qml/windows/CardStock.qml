import QtQuick
import Corvanta

// What every large card is printed on: paper with a double rule round it.
Paper {
    id: stock

    property color rule: Theme.brassDark

    solid: false

    Shadow {
        depth: 8
    }

    Rectangle {
        anchors { fill: parent; margins: 5 }
        radius: 8
        color: "transparent"
        border { color: stock.rule; width: 1.4; pixelAligned: false }

        Rectangle {
            anchors { fill: parent; margins: 3 }
            radius: 5.5
            color: "transparent"
            opacity: 0.6
            border { color: stock.rule; width: 0.6; pixelAligned: false }
        }
    }
}
