pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// The Fields on offer on the choice screen, group by group, as large as they fit.
Item {
    id: grid

    // The Fields to tick.
    property var chosen: []
    property string emptyText
    readonly property var fields: Theme.fieldPictures.map((picture, number) => number)
        .filter(field => groupOf(field) > 0)
        .sort((a, b) => groupOf(a) - groupOf(b) || a - b)
    readonly property var choices: fields.map(field => Scene.node(`TradeInterface.Slot[${field}]`))
    property int count
    readonly property size largest: Qt.size(84, 92)
    readonly property int columns: {
        let best = 1;
        for (let across = 2; across <= count; ++across) {
            if (merit(across) >= merit(best))
                best = across;
        }
        // No last row is left nearly empty.
        return Math.max(1, Math.ceil(count / rowsFor(best)));
    }
    readonly property size cell: cellFor(columns)

    function groupOf(field: int): int {
        return Scene.node(`Fields[${field}]`).tint;
    }

    function rowsFor(across: int): int {
        return Math.max(1, Math.ceil(count / across));
    }

    function cellFor(across: int): size {
        const wide = Math.min(largest.width, width / across);
        const high = Math.min(largest.height, height / rowsFor(across));
        return Qt.size(Math.floor(Math.min(wide, 1.4 * high)), Math.floor(Math.min(high, 1.5 * wide)));
    }

    function merit(across: int): real {
        return Math.min(cellFor(across).width, cellFor(across).height);
    }

    // Delayed until a whole step has arrived, so that the cards are resized only once.
    Binding on count {
        value: grid.choices.filter(choice => choice.shown).length
        delayed: true
    }

    Grid {
        anchors.centerIn: parent
        columns: grid.columns

        Repeater {
            model: grid.choices

            Item {
                id: place

                required property SceneObject modelData

                visible: modelData.shown
                width: grid.cell.width
                height: grid.cell.height

                FieldCard {
                    anchors { fill: parent; margins: place.width > 60 ? 3 : 1.5 }
                    node: place.modelData
                    ticked: grid.chosen.includes(node.number)
                }
            }
        }
    }

    Remark {
        height: parent.height
        visible: grid.count === 0
        text: grid.emptyText
        size: Theme.large
    }
}
