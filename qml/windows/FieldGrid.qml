pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// The Fields on offer on the choice screen, group by group, as large as they fit.
Item {
    id: grid

    // The Fields to tick.
    property var chosen: []
    property string emptyText
    readonly property var offered: Theme.fieldPictures.map((picture, field) => field)
        .filter(field => Scene.node(`TradeInterface.Slot[${field}]`).shown)
        .sort((a, b) => Scene.node(`Fields[${a}]`).tint - Scene.node(`Fields[${b}]`).tint || a - b)
    readonly property size largest: Qt.size(84, 92)
    readonly property int columns: {
        let best = 1;
        for (let count = 2; count <= offered.length; ++count) {
            if (merit(count) >= merit(best))
                best = count;
        }
        // No last row is left nearly empty.
        return Math.max(1, Math.ceil(offered.length / rowsFor(best)));
    }
    readonly property size cell: cellFor(columns)

    function rowsFor(count: int): int {
        return Math.max(1, Math.ceil(offered.length / count));
    }

    function cellFor(count: int): size {
        const across = Math.min(largest.width, width / count);
        const down = Math.min(largest.height, height / rowsFor(count));
        return Qt.size(Math.floor(Math.min(across, 1.4 * down)), Math.floor(Math.min(down, 1.5 * across)));
    }

    function merit(count: int): real {
        return Math.min(cellFor(count).width, cellFor(count).height);
    }

    Grid {
        anchors.centerIn: parent
        columns: grid.columns

        Repeater {
            model: grid.offered

            Item {
                id: place

                required property int modelData

                width: grid.cell.width
                height: grid.cell.height

                FieldCard {
                    anchors { fill: parent; margins: place.width > 60 ? 3 : 1.5 }
                    node: Scene.node(`TradeInterface.Slot[${place.modelData}]`)
                    opacity: tick.visible ? 0.4 : 1
                }

                Icon {
                    id: tick

                    anchors.centerIn: parent
                    visible: grid.chosen.includes(place.modelData)
                    name: "check_circle"
                    color: Theme.brassLight
                    style: Text.Outline
                    styleColor: Theme.night
                }
            }
        }
    }

    Remark {
        height: parent.height
        visible: grid.offered.length === 0
        text: grid.emptyText
        size: Theme.large
    }
}
