pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// A room that is filling: a place for each player, and in a rating room their statistics.
Glass {
    id: room

    readonly property SceneObject node: Scene.node("LobbyEnter")
    readonly property SceneObject statistics: node.child("StatisticList")
    readonly property int seats: node.child("Room").number

    Heading {
        x: 16
        y: 4
        width: parent.width - 2 * x
        height: 40
        text: room.statistics.shown ? Labels.RatingButtonText : `${Labels.MatchName}: ${room.node.child("controlPanel.MatchName").text}`
        size: Theme.large + 2
        horizontalAlignment: Text.AlignHCenter
    }

    Row {
        id: places

        anchors { centerIn: parent; verticalCenterOffset: -12 }
        spacing: room.statistics.shown ? table.width + 32 : 12

        Repeater {
            model: room.seats

            Rectangle {
                id: place

                required property int index

                width: 138
                height: Math.min(room.height - 124, 200)
                radius: Theme.radius
                color: Theme.well

                Icon {
                    anchors.centerIn: parent
                    name: "hourglass_empty"
                    size: 40
                    color: Theme.textSoft
                }

                Reveal {
                    id: token

                    anchors.fill: parent
                    node: room.node.child(`PlayerSlot[${place.index + 1}]`)
                    fromScale: 0.6

                    Paper {
                        anchors.fill: parent
                    }

                    PlayerBadge {
                        anchors { centerIn: parent; verticalCenterOffset: -24 }
                        tint: place.index + 1
                        size: 76
                    }

                    Caption {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                        height: 48
                        text: Theme.trimmed(token.node.text)
                        size: Theme.large
                        bold: true
                        color: Theme.ink
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
    }

    Column {
        id: table

        anchors.centerIn: places
        width: 420
        visible: room.statistics.shown

        Repeater {
            model: [["Rank", Labels.RankText], ["Capital", Labels.BestCapital], ["Turn", Labels.FewestTurns], ["Percent", Labels.AchievementShare]]

            Rectangle {
                id: row

                required property int index
                required property var modelData

                width: table.width
                height: places.height / 4
                radius: Theme.gap
                color: index % 2 === 0 ? Theme.glassLight : "transparent"

                Caption {
                    anchors { fill: parent; leftMargin: 136; rightMargin: 136 }
                    text: row.modelData[1]
                    size: Theme.small
                    color: Theme.textSoft
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }

                Repeater {
                    model: 2

                    Heading {
                        required property int index

                        x: index * (row.width - width)
                        width: 136
                        height: row.height
                        text: room.statistics.child(`Column[${index + 1}].${row.modelData[0]}`).text || "—"
                        size: Theme.body + 1
                        font.capitalization: Font.Capitalize
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: start.verticalCenter }
        visible: !start.visible
        spacing: 16

        Busy {}

        Caption {
            height: 58
            text: room.node.child("waitLabel").shown ? Labels.Waytting : Labels.WaitingForStart
            size: Theme.large
        }
    }

    GameButton {
        id: start

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        width: 260
        height: 52
        node: room.node.child("StartButton")
        kind: GameButton.Primary
        icon: "casino"
        text: Labels.Begin
        textSize: Theme.large
        attention: true
    }
}
