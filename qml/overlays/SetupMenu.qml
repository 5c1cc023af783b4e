pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// Five places at the table. Players are added and removed at the end of the row.
Item {
    id: setup

    readonly property SceneObject node: Scene.node("StartMenu")
    readonly property var entries: Scene.family("StartMenu.Entry", 1, 5)
    readonly property int players: entries.filter(entry => entry.shown).length
    // Whether players may come and go, rather than being given by a level or a room.
    readonly property bool open: add.visible || remove.visible
    readonly property real fullHeight: Math.min(height - 2 * Theme.gap, 364)

    Glass {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (setup.height - setup.fullHeight) / 2
        width: Math.min(setup.width - 128, 780)
        // A room's game starts by itself, so it needs no row of buttons.
        height: setup.open || start.visible ? setup.fullHeight : places.y + places.height + 12
        radius: 16

        Heading {
            id: title

            x: 16
            y: 4
            height: Theme.target
            text: Labels.SetupTitle
        }

        Caption {
            anchors { left: title.right; right: help.left; margins: 16; verticalCenter: title.verticalCenter }
            text: setup.node.child("TeamText").shown ? Labels.SetupTeamNote : Labels.SetupNote
            size: Theme.small
            color: Theme.textSoft
            horizontalAlignment: Text.AlignRight
        }

        GameButton {
            id: help

            anchors { right: parent.right; rightMargin: 12; verticalCenter: title.verticalCenter }
            width: visible ? 36 : 0
            height: 36
            radius: 18
            node: setup.node.child("HelpButton")
            icon: "question_mark"
            iconSize: 18
        }

        Item {
            id: places

            readonly property real pitch: (width + Theme.gap) / 5
            readonly property real first: setup.open ? 0 : (5 - setup.players) * pitch / 2

            x: 12
            y: 54
            width: parent.width - 2 * x
            height: setup.fullHeight - y - 76

            Repeater {
                model: setup.open ? 5 : 0

                Rectangle {
                    required property int index

                    x: index * places.pitch
                    width: places.pitch - Theme.gap
                    height: places.height
                    radius: Theme.radius
                    color: Theme.well

                    Icon {
                        anchors.centerIn: parent
                        name: "person"
                        size: 48
                        color: Theme.glassLight
                    }
                }
            }

            GameButton {
                id: add

                x: setup.players * places.pitch
                width: places.pitch - Theme.gap
                height: places.height
                node: setup.node.child("EnterButton")
                stacked: true
                icon: "person_add"
                iconSize: 44
                text: Labels.AddPlayer
                attention: !start.visible
            }

            Repeater {
                model: 5

                SetupCard {
                    required property int index

                    x: places.first + index * places.pitch
                    width: places.pitch - Theme.gap
                    height: places.height
                    node: setup.entries[index]
                }
            }

            GameButton {
                id: remove

                x: setup.players * places.pitch - Theme.gap - width - 4
                y: 4
                width: 30
                height: 30
                radius: 15
                node: setup.node.child("DeleteButton")
                icon: "close"
                iconSize: 18
            }
        }

        Row {
            anchors { left: parent.left; leftMargin: 16; verticalCenter: start.verticalCenter }
            visible: setup.open

            Caption {
                height: Theme.target
                rightPadding: Theme.gap
                text: Labels.ChipColour.arg(setup.players)
                color: Theme.textSoft
            }

            Repeater {
                model: 5

                Rectangle {
                    id: swatch

                    required property int index
                    readonly property SceneObject node: setup.node.child(`colorButton[${index + 1}]`)

                    width: Theme.target
                    height: Theme.target
                    radius: Theme.target / 2
                    visible: node.shown
                    opacity: area.outOfReach ? Theme.outOfReach : 1
                    color: "transparent"
                    border.color: Theme.brassLight
                    border.width: node.on ? 3 : 0

                    PlayerBadge {
                        anchors.centerIn: parent
                        tint: swatch.index + 1
                        size: 36
                    }

                    TapArea {
                        id: area

                        node: swatch.node
                    }
                }
            }
        }

        GameButton {
            id: start

            anchors { bottom: parent.bottom; bottomMargin: 12 }
            x: setup.open ? parent.width - width - 12 : (parent.width - width) / 2
            width: 220
            height: 52
            node: setup.node.child("StartButton")
            kind: GameButton.Primary
            icon: "casino"
            text: Theme.trimmed(Labels.Starts).toUpperCase()
            textSize: Theme.large
            attention: true
        }
    }
}
