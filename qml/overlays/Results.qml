pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// The table of results and the way back to the first screen.
Veil {
    id: results

    readonly property var rows: Scene.family("EndMenu.Result", 0, 5)
    readonly property int count: rows.filter(row => row.shown).length
    readonly property bool rated: rows[0].child("Rating").text !== ""
    readonly property real rowHeight: Math.min(46, (height - 172) / Math.max(1, count))

    component Figure: Caption {
        width: 96
        height: parent.height
        size: Theme.large
        color: Theme.ink
        horizontalAlignment: Text.AlignRight
    }

    component ColumnName: Figure {
        size: Theme.small
        bold: true
        color: Theme.inkSoft
    }

    Paper {
        anchors.centerIn: parent
        width: 640
        height: table.height + 138
        radius: 16

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap
            height: Theme.target
            text: Labels.ResultsTitle
            size: 28
            color: Theme.green
        }

        Column {
            id: table

            x: 20
            y: 56
            width: parent.width - 2 * x

            Item {
                width: parent.width
                height: 22

                ColumnName {
                    x: 88
                    text: Theme.trimmed(Labels.Player)
                    horizontalAlignment: Text.AlignLeft
                }

                Row {
                    anchors { right: parent.right; rightMargin: 14 }
                    height: parent.height

                    ColumnName { text: Theme.trimmed(Labels.Capital) }
                    ColumnName { text: Theme.trimmed(Labels.Turn) }
                    ColumnName { text: Theme.trimmed(Labels.Rating); visible: results.rated }
                }
            }

            Repeater {
                model: 6

                Rectangle {
                    id: row

                    required property int index
                    readonly property SceneObject node: results.rows[index]
                    readonly property int place: results.rows.slice(0, index + 1).filter(above => above.shown).length

                    width: table.width
                    height: results.rowHeight
                    visible: node.shown
                    radius: Theme.gap
                    color: place === 1 ? Theme.brassLight : place % 2 === 1 ? Theme.paperShade : "transparent"

                    Figure {
                        width: 44
                        text: row.place === 1 ? "" : row.place
                        bold: true
                        color: Theme.inkSoft
                        horizontalAlignment: Text.AlignHCenter

                        Picture {
                            anchors.centerIn: parent
                            emoji: row.place === 1 ? Theme.spritePicture("Victory") : ""
                            size: 30
                        }
                    }

                    PlayerBadge {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 50
                        tint: row.node.tint
                    }

                    Figure {
                        anchors { left: parent.left; leftMargin: 88; right: figures.left }
                        node: row.node.child("ResultName")
                        bold: true
                        horizontalAlignment: Text.AlignLeft
                    }

                    Row {
                        id: figures

                        anchors { right: parent.right; rightMargin: 14 }
                        height: parent.height

                        Figure { node: row.node.child("Capital") }
                        Figure { node: row.node.child("Turns") }
                        Figure { node: row.node.child("Rating"); visible: results.rated }
                    }
                }
            }
        }

        GameButton {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            width: 240
            node: Scene.node("EndMenu.EndExit")
            kind: GameButton.Primary
            icon: "home"
            text: Labels.EndExit
        }
    }
}
