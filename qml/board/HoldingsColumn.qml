pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// One group of a property panel.
Item {
    id: column

    required property var cells
    required property SceneObject indicator
    // The Fields to tick.
    required property var offered
    required property bool open
    // From one card to the next.
    required property real pitch
    readonly property real margin: 1.5
    readonly property bool used: cells.some(cell => cell.shown)
    readonly property bool founded: indicator.sprite === "Founded"

    GroupToken {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: column.margin; bottomMargin: 0 }
        height: 40
        visible: column.used && !column.open
        cells: column.cells
        indicator: column.indicator
    }

    Repeater {
        model: column.used && column.open ? column.cells.length : 0

        Rectangle {
            id: socket

            required property int index

            x: column.margin
            y: column.height - (index + 1) * column.pitch + column.margin
            width: column.width - 2 * column.margin
            height: column.pitch - 2 * column.margin
            radius: 5
            color: Theme.well

            FieldCard {
                anchors.fill: parent
                node: column.cells[socket.index]
                ticked: column.offered.includes(node.number)
            }
        }
    }

    // Only a group of three has an indicator, so the fourth row is free for it.
    Rectangle {
        x: column.margin
        y: column.height - 4 * column.pitch + column.margin
        width: column.width - 2 * column.margin
        height: column.pitch - 2 * column.margin
        visible: column.open && column.indicator.shown
        opacity: area.outOfReach ? Theme.outOfReach : 1
        radius: 5
        color: column.founded ? Theme.groupColors[column.indicator.tint] : Theme.well
        border.color: area.hovered ? Theme.paper : Theme.brass
        border.width: 1.5

        Icon {
            anchors.centerIn: parent
            name: column.founded ? "factory" : "domain_add"
            size: column.pitch > 50 ? 30 : 24
            color: column.founded ? Theme.groupTextColors[column.indicator.tint] : Theme.brassLight
        }

        TapArea {
            id: area

            node: column.indicator
        }
    }
}
