import QtQuick
import Corvanta

// A circle around the middle of its parent.
Rectangle {
    anchors.centerIn: parent
    anchors.alignWhenCentered: false
    width: 2 * radius
    height: width
    color: "transparent"
    border.color: Theme.brass
    border.pixelAligned: false
}
