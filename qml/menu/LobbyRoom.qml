pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// A room that is filling: a place for each player, and in a rating room their statistics.
Glass {
    id: room

    readonly property SceneObject node: Scene.node("LobbyEnter")
    readonly property SceneObject statistics: node.child("StatisticList")
    readonly property string matchName: node.child("controlPanel.MatchName").text.trim()
    readonly property int seats: node.child("Room").number
    readonly property real placeHeight: Math.min(height - 124, 200)

    Heading {
        x: 16
        y: 4
        width: parent.width - 2 * x
        height: 40
        text: room.statistics.shown ? Labels.RatingButtonText : room.matchName && `${Labels.MatchName}: ${room.matchName}`
        size: Theme.large + 2
        horizontalAlignment: Text.AlignHCenter
    }

    Row {
        anchors { centerIn: parent; verticalCenterOffset: -12 }
        spacing: 12

        Repeater {
            model: room.seats

            Rectangle {
                id: place

                required property int index

                width: 138
                height: room.placeHeight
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

        RivalsTable {
            width: 450
            rowHeight: room.placeHeight / rows.length
            node: room.statistics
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
