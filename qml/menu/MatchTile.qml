pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// One match type, with a picture of who plays whom.
GameButton {
    id: tile

    // By the type's label, the two rows of the picture: "h" is a human and "c" a computer player.
    readonly property var lineUps: ({
            "ClassicGame": ["hh", "hhh"],
            "CoopForTwo": ["hh", "cc"],
            "TwoOnTwo": ["hh", "hh"],
            "CoopHardcore": ["hh", "ccc"],
            "Duel": ["hc", "hc"]
        })
    readonly property bool teams: node.sprite !== "ClassicGame"
    readonly property real figureSize: Math.max(1, Math.min((width - 12) / 3, (picture.height - 12) / 2))

    // A team shares a colour; otherwise everybody has his own.
    component Side: Row {
        id: side

        required property int index
        readonly property string players: tile.lineUps[tile.node.sprite][index]

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 2

        Repeater {
            model: side.players.length

            PlayerBadge {
                id: figure

                required property int index
                readonly property bool human: side.players[index] === "h"

                tint: tile.teams ? 2 - side.index : 1 + 2 * side.index + index
                symbol: human ? "person" : ""
                size: tile.figureSize
                radius: human ? size / 2 : 4

                Picture {
                    anchors.centerIn: parent
                    emoji: figure.human ? "" : "🤖"
                    size: 0.82 * figure.size
                }
            }
        }
    }

    selected: node.on
    fill: node.on ? Theme.paperShade : Theme.glassLight
    textColor: node.on ? Theme.ink : Theme.text
    radius: Theme.gap
    Accessible.name: name.text

    Item {
        id: picture

        anchors { fill: parent; topMargin: 5; bottomMargin: name.height + 3 }

        Column {
            anchors.centerIn: parent
            spacing: tile.teams ? 0 : 2

            Side { index: 0 }

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                height: Math.min(18, picture.height - 2 * tile.figureSize)
                visible: tile.teams
                text: Labels.Versus
                size: Theme.tiny
                color: tile.textColor
                elide: Text.ElideNone
                font.italic: true
            }

            Side { index: 1 }
        }
    }

    Caption {
        id: name

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 2 }
        // The picture gives way to the name, which is read first.
        height: tile.height > 100 ? 36 : 32
        text: Labels[tile.node.sprite]
        size: tile.height > 100 ? Theme.small : Theme.tiny + 1
        bold: true
        color: tile.textColor
        // The longest word takes the whole width of a tile on a phone.
        font { family: Theme.narrow; letterSpacing: -0.3 }
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
