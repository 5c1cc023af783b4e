pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// The two names, which point down at joining a match and at creating one; beside them the rating
// match.
Item {
    id: controls

    readonly property SceneObject node: Scene.node("LobbyEnter.controlPanel")
    readonly property bool roomy: height > 360
    readonly property real padding: roomy ? 12 : 6
    readonly property var types: Scene.family("LobbyEnter.controlPanel.MatchType", 0, 4)
    readonly property int chosen: Math.max(0, types.findIndex(type => type.on))

    // A way on from the names.
    component Way: Glass {
        id: way

        property alias title: heading.text
        default property alias content: body.data

        y: names.height + (controls.roomy ? 12 : Theme.gap)
        height: controls.height - y

        data: [
            Rectangle {
                x: (way.width - width) / 2
                y: names.height - way.y - height / 2 - 1
                width: controls.roomy ? 20 : 14
                height: width
                rotation: 45
                antialiasing: true
                color: Theme.brass
            },
            Heading {
                id: heading

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: controls.padding }
                height: controls.roomy ? 28 : 20
                size: controls.roomy ? Theme.large : Theme.body
                horizontalAlignment: Text.AlignHCenter
            },
            Item {
                id: body

                anchors { left: heading.left; right: heading.right; top: heading.bottom; bottom: parent.bottom; topMargin: controls.padding / 2; bottomMargin: controls.padding }
            }
        ]
    }

    component Note: Caption {
        width: parent.width
        size: Theme.small
        color: Theme.textSoft
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }

    Way {
        id: joining

        width: 0.27 * names.width
        title: Labels.ConnectMatch

        Medallion {
            id: invitation

            anchors.horizontalCenter: parent.horizontalCenter
            y: controls.roomy ? 0.08 * parent.height : 0
            emoji: "🔑"
            size: controls.roomy ? 84 : 38
        }

        Note {
            anchors { top: invitation.bottom; bottom: connect.top; margins: 2 }
            text: Theme.trimmed(Labels.Notice)
        }

        GameButton {
            id: connect

            anchors.bottom: parent.bottom
            width: parent.width
            node: controls.node.child("ConnectMatch")
            kind: GameButton.Primary
            icon: "login"
            text: Labels.Connect
            textSize: Theme.small + 1
        }
    }

    Way {
        anchors { left: joining.right; right: names.right; leftMargin: Theme.gap }
        title: controls.chosen > 0 ? Labels.CreateTeam : Labels.CreateMatch

        Row {
            id: tiles

            anchors { fill: parent; bottomMargin: parent.height - note.y }
            spacing: 4

            Repeater {
                model: 5

                MatchTile {
                    required property int index

                    width: (tiles.width - 4 * tiles.spacing) / 5
                    height: tiles.height
                    node: controls.types[index]
                }
            }
        }

        Note {
            id: note

            anchors.bottom: countName.top
            height: controls.roomy ? 38 : 0
            visible: controls.roomy
            text: Labels[`MatchNote${controls.chosen}`]
            size: Theme.body
            color: Theme.text
        }

        Caption {
            id: countName

            anchors.bottom: counts.top
            height: controls.roomy ? 24 : 20
            text: Theme.trimmed(Labels.PlayersCount)
            size: Theme.small
            bold: true
            color: Theme.textSoft
        }

        Row {
            id: counts

            anchors.bottom: parent.bottom
            spacing: 4

            Repeater {
                model: 4

                GameButton {
                    required property int index

                    width: Theme.target
                    radius: Theme.target / 2
                    node: controls.node.child(`count[${index}]`)
                    selected: node.on
                    fill: node.on ? Theme.paperShade : Theme.glassLight
                    textColor: node.on ? Theme.ink : Theme.text
                    text: node.number
                    textSize: Theme.large
                }
            }
        }

        GameButton {
            anchors { left: counts.right; right: parent.right; bottom: parent.bottom; leftMargin: 16 }
            node: controls.node.child("CreateMatch")
            kind: GameButton.Primary
            icon: "add"
            text: Labels.Create
        }
    }

    Baize {
        id: names

        width: parent.width - rating.width - 12
        height: inputs.height + 2 * controls.padding
        border.color: Theme.brass

        Note {
            anchors { left: parent.left; right: inputs.left; top: parent.top; bottom: parent.bottom; margins: controls.padding }
            text: Labels.NamesNote
            size: Theme.small + 1
            color: Theme.text
        }

        Row {
            id: inputs

            x: joining.width + Theme.gap + controls.padding
            y: controls.padding - 1
            width: parent.width - x - controls.padding
            spacing: Theme.gap

            LabelledInput {
                width: (inputs.width - inputs.spacing) / 2
                node: controls.node.child("PlayerName")
                name: Labels.PlayerName
                placeholder: Labels.PlayerInput
            }

            LabelledInput {
                width: (inputs.width - inputs.spacing) / 2
                node: controls.node.child("MatchName")
                name: Labels.MatchName
                placeholder: Labels.MatchInput
            }
        }
    }

    RatingPanel {
        id: rating

        anchors.right: parent.right
        width: 0.24 * parent.width
        height: parent.height
        padding: controls.padding
    }
}
