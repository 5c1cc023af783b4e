pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// The players of a finished game, with their capitals as bars to one scale.
Paper {
    id: table

    required property var rows
    // The entrance, from 0 to 1: how far each row has slid in, and how far the capitals have risen.
    required property var arrivals
    required property real counted
    readonly property bool rated: rows.some(row => row.child("Rating").text !== "")
    readonly property real greatest: Math.max(1, ...rows.map(row => Number(row.child("Capital").text)))
    readonly property real nameX: 90

    component Figure: Caption {
        width: 72
        height: parent.height
        size: Theme.large
        color: Theme.ink
        horizontalAlignment: Text.AlignRight
    }

    component ColumnName: Figure {
        size: Theme.small - 1
        bold: true
        color: Theme.inkSoft
    }

    Item {
        id: head

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        height: 22

        ColumnName {
            x: table.nameX
            text: Theme.trimmed(Labels.Player)
            horizontalAlignment: Text.AlignLeft
        }

        Row {
            anchors { right: parent.right; rightMargin: 12 }
            height: parent.height

            ColumnName { text: Theme.trimmed(Labels.Capital) }
            ColumnName { text: Theme.trimmed(Labels.Turn) }
            ColumnName { text: Theme.trimmed(Labels.Rating); visible: table.rated }
        }
    }

    Column {
        id: body

        anchors { left: head.left; right: head.right; top: head.bottom; bottom: parent.bottom; bottomMargin: Theme.gap }
        spacing: 4

        Repeater {
            model: table.rows

            Rectangle {
                id: row

                required property SceneObject modelData
                required property int index
                readonly property bool won: modelData.sprite === "Victory"
                readonly property real capital: table.counted * Number(modelData.child("Capital").text)

                width: body.width
                height: (body.height + body.spacing) / table.rows.length - body.spacing
                radius: Theme.gap
                color: won ? Theme.brassLight : Qt.alpha(Theme.paperShade, 0.6)
                border.color: Theme.brassDark
                border.width: won ? 1 : 0
                opacity: table.arrivals[index] ?? 0
                transform: Translate { y: 14 * (1 - row.opacity) }

                Figure {
                    width: 46
                    text: row.won ? "" : row.index + 1
                    size: Theme.large + 2
                    bold: true
                    color: Theme.inkSoft
                    font.family: Theme.serif
                    horizontalAlignment: Text.AlignHCenter

                    Medallion {
                        anchors.centerIn: parent
                        visible: row.won
                        emoji: Theme.spritePicture("Victory")
                        size: 34
                    }
                }

                PlayerBadge {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 46
                    tint: row.modelData.tint
                    size: 34
                }

                Figure {
                    anchors { left: track.left; right: track.right; bottom: track.top; bottomMargin: 2 }
                    height: 24
                    node: row.modelData.child("ResultName")
                    bold: true
                    horizontalAlignment: Text.AlignLeft
                }

                Rectangle {
                    id: track

                    x: table.nameX
                    y: row.height / 2 + 7
                    width: figures.x - x - 4
                    height: 10
                    radius: 5
                    color: Qt.alpha(Theme.ink, 0.12)

                    Rectangle {
                        width: Math.max(height, track.width * row.capital / table.greatest)
                        height: track.height
                        radius: track.radius
                        color: Theme.playerColors[row.modelData.tint]
                        border.color: Qt.darker(color, 1.4)
                    }
                }

                Row {
                    id: figures

                    anchors { right: parent.right; rightMargin: 12 }
                    height: parent.height

                    Figure { text: Math.round(row.capital); size: Theme.large + 2; bold: true }
                    Figure { node: row.modelData.child("Turns") }
                    Figure { node: row.modelData.child("Rating"); visible: table.rated; bold: true; color: Theme.green }
                }
            }
        }
    }
}
