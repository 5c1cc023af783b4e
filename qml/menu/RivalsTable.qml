pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// The two players of a rating room, figure against figure.
Paper {
    id: table

    required property SceneObject node
    // The member of each column that a row shows, and its name. The first row heads the columns.
    readonly property var rows: [
        ["", ""],
        ["Rank", Labels.RankText],
        ["Capital", Labels.BestCapital],
        ["Turn", Labels.FewestTurns],
        ["Percent", Labels.AchievementShare]
    ]

    function figure(member: string, column: int): string {
        if (member === "")
            return column === 1 ? Labels.OwnColumn : Labels.OpponentsColumn;
        return node.child(`Column[${column}].${member}`).text || "—";
    }

    visible: node.shown

    Repeater {
        model: table.rows.length

        Rectangle {
            id: row

            required property int index

            x: 6
            y: 6 + index * height
            width: table.width - 2 * x
            height: (table.height - 12) / table.rows.length
            radius: Theme.gap
            color: index % 2 === 1 ? Theme.paperShade : "transparent"

            Caption {
                anchors { fill: parent; leftMargin: 10; rightMargin: 2 * 136 }
                text: table.rows[row.index][1]
                size: Theme.small
                color: Theme.inkSoft
                wrapMode: Text.WordWrap
            }

            Repeater {
                model: 2

                Heading {
                    required property int index

                    x: row.width - (2 - index) * width
                    width: 136
                    height: row.height
                    text: table.figure(table.rows[row.index][0], index + 1)
                    size: Theme.body + 1
                    color: row.index === 0 ? Theme.green : Theme.ink
                    font.capitalization: Font.Capitalize
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
