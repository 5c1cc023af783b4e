pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// A room that is filling: a place for each player, and in a rating room their statistics.
WindowFrame {
    id: room

    readonly property SceneObject node: Scene.node("LobbyEnter")
    readonly property SceneObject statistics: node.child("StatisticList")
    readonly property string matchName: node.child("controlPanel.MatchName").text.trim()
    readonly property int seats: node.child("Room").number
    readonly property var slots: Scene.family("LobbyEnter.PlayerSlot", 1, 5)
    readonly property int taken: slots.filter(slot => slot.shown).length
    readonly property real placeHeight: Math.min(height - 138, 210)

    title: statistics.shown ? Labels.RatingButtonText : matchName ? `${Labels.MatchName}: ${matchName}` : Labels.MultiGame
    emoji: statistics.shown ? "🎖️" : "🔑"
    barHeight: 44
    barReserve: 100
    barContent: Row {
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        Icon {
            name: "group"
            color: Theme.brass
        }

        Heading {
            height: 24
            text: `${room.taken} / ${room.seats}`
            size: Theme.large
        }
    }

    Engraving {
        anchors { fill: parent; margins: 2 - room.padding }
        opacity: 0.16
        rings: [[120, 170], [180, 260], [330, 400]]
    }

    Row {
        anchors { centerIn: parent; verticalCenterOffset: -30 }
        spacing: 12

        Repeater {
            model: room.seats

            Rectangle {
                id: place

                required property int index

                width: 138
                height: room.placeHeight
                radius: Theme.radius
                color: Qt.alpha(Theme.night, 0.6)
                border.color: Theme.glassLine

                PlayerBadge {
                    anchors { centerIn: parent; verticalCenterOffset: -24 }
                    tint: place.index + 1
                    symbol: "person_add"
                    size: 64
                    opacity: 0.4
                }

                Caption {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    height: 56
                    text: Labels.FreePlace
                    color: Theme.textSoft
                    font.italic: true
                }

                Reveal {
                    id: token

                    anchors.fill: parent
                    node: room.slots[place.index]
                    fromScale: 0.6

                    Paper {
                        anchors.fill: parent
                    }

                    Portrait {
                        anchors { fill: parent; margins: 4; bottomMargin: 56 }
                        tint: place.index + 1
                    }

                    Caption {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 }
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
            height: room.placeHeight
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

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 0.2 * (room.height - 288) }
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
