import QtQuick
import Corvanta

// A picture on a disc of paper in a brass ring.
Rectangle {
    id: medallion

    property alias emoji: picture.emoji
    property real size: 56

    width: size
    height: size
    radius: size / 2
    border { color: Theme.brassDark; width: 1; pixelAligned: false }
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.brassLight }
        GradientStop { position: 1; color: Theme.brass }
    }

    Rectangle {
        anchors { fill: parent; margins: 0.06 * medallion.size }
        radius: width / 2
        color: "#fffaee"
        border { color: Theme.brassDark; width: 0.7; pixelAligned: false }
    }

    CardPicture {
        id: picture

        anchors { centerIn: parent; alignWhenCentered: false }
        size: 0.62 * medallion.size
    }
}
