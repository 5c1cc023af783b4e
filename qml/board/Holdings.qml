pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// A panel's Fields, one column for each group: folded, a token for each; unfolded, the cards. It
// takes no more of its room than it needs.
Glass {
    id: holdings

    required property SceneObject panel
    required property real roomX
    required property real roomY

    readonly property int columnCount: 15
    // More than these need sliding.
    readonly property int columnsInSight: 12
    readonly property real padding: 6
    readonly property bool open: panel.child("PlayerButton").on
    readonly property SceneObject slide: panel.child("SlidingButton")

    // For each column, the four cells from the bottom up, and the indicator.
    readonly property var columns: Array.from({ length: columnCount }, (_, column) => ({
                cells: [1, 2, 3, 4].map(row => panel.child(`Slots[${row}][${column}]`)),
                indicator: panel.child(`FirmIndicators[${column}]`)
            }))
    readonly property var heights: columns.map(column => column.indicator.shown ? 4 : column.cells.map(cell => cell.shown).lastIndexOf(true) + 1)
    readonly property int usedColumns: heights.map(rows => rows > 0).lastIndexOf(true) + 1
    readonly property int usedRows: Math.max(1, ...heights)

    readonly property size largest: Qt.size(open ? 58 : 40, 64)
    readonly property int across: Math.max(1, open && slide.shown ? Math.min(usedColumns, columnsInSight) : usedColumns)
    readonly property real pitchX: Math.min(largest.width, (roomX - 2 * padding) / across)
    readonly property real pitchY: Math.min(largest.height, (roomY - 2 * padding) / usedRows)
    // Only the wish for room is eased, so that the panel keeps within a room that shrinks at once.
    property real wantedWidth: usedColumns > 0 ? across * largest.width + 2 * padding : open ? empty.implicitWidth + 32 : 52
    property real wantedHeight: open && usedColumns > 0 ? usedRows * largest.height + 2 * padding : 52

    // The Fields that the deal in the making takes from this panel.
    readonly property var dealPlaces: Scene.family("TradeInterface.ChangeInterface.Player.Slot", 0, 3)
    readonly property var offered: dealPlaces.filter(place => place.visible).map(place => place.number)

    visible: usedColumns > 0 || open
    width: Math.min(roomX, wantedWidth)
    height: Math.min(roomY, wantedHeight)
    color: Qt.tint(Theme.glassLight, Theme.well)
    border.color: Theme.playerColors[panel.tint]

    Behavior on wantedWidth {
        NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
    }

    Behavior on wantedHeight {
        NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
    }

    Caption {
        id: empty

        anchors.centerIn: parent
        visible: holdings.usedColumns === 0
        text: Labels.NoProperty
        color: Theme.textSoft
    }

    TapArea {
        node: holdings.panel.child("PlayerButton")
        objectName: ""
        visible: !holdings.open
    }

    Item {
        anchors { fill: parent; margins: holdings.padding - 1 }
        clip: true

        Row {
            property real columnsPassed: holdings.open && holdings.slide.on ? holdings.usedColumns - holdings.across : 0

            x: 1 - columnsPassed * holdings.pitchX
            y: 1
            height: parent.height - 2

            Behavior on columnsPassed {
                NumberAnimation { duration: Theme.slow; easing.type: Easing.InOutCubic }
            }

            Repeater {
                model: holdings.columnCount

                HoldingsColumn {
                    required property int index

                    width: holdings.pitchX
                    height: parent.height
                    cells: holdings.columns[index].cells
                    indicator: holdings.columns[index].indicator
                    offered: holdings.offered
                    open: holdings.open
                    pitch: holdings.pitchY
                }
            }
        }
    }

    // The money cover shows as a padlock on the panel's corner.
    Reveal {
        anchors { right: parent.right; top: parent.top; margins: -7 }
        width: 22
        height: 22
        shown: holdings.open && holdings.usedColumns > 0 && holdings.panel.child("Cover").shown
        fromScale: 0

        Rectangle {
            anchors.fill: parent
            radius: 11
            color: Theme.night
            border.color: Theme.textSoft
        }

        Icon {
            anchors.centerIn: parent
            name: "lock_clock"
            size: 14
        }
    }
}
