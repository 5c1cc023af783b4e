import QtQuick
import QtQuick.Templates as T
import Corvanta

// A column that scrolls, with a bar that shows how far.
Flickable {
    id: pane

    default property alias rows: column.data
    property alias spacing: column.spacing
    property real padding: 0
    property color barColor: Theme.brassDark

    contentHeight: column.height + 2 * padding
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    T.ScrollBar.vertical: T.ScrollBar {
        width: 14
        padding: 4
        minimumSize: 0.1
        visible: size < 1
        contentItem: Rectangle {
            radius: 3
            color: pane.barColor
        }
    }

    Column {
        id: column

        x: pane.padding
        y: pane.padding
        width: pane.width - pane.padding - Math.max(pane.padding, 14)
    }
}
