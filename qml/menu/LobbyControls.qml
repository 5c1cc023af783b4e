pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// Joining a named match, creating one, and the rating match, from left to right.
Item {
    id: controls

    readonly property SceneObject node: Scene.node("LobbyEnter.controlPanel")
    readonly property bool roomy: height > 360
    readonly property real padding: roomy ? 14 : Theme.gap

    component Option: GameButton {
        selected: node.on
        fill: node.on ? Theme.green : Theme.glassLight
        textColor: node.on ? Theme.brassLight : Theme.text
    }

    component PanelName: Heading {
        width: parent.width
        height: controls.roomy ? 30 : 24
        size: Theme.large
    }

    Glass {
        id: named

        width: parent.width - rating.width - Theme.gap
        height: parent.height

        Item {
            id: joining

            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: controls.padding }
            width: 0.37 * parent.width

            Column {
                width: parent.width
                spacing: controls.roomy ? 12 : 4

                PanelName {
                    text: Labels.ConnectMatch
                }

                LabelledInput {
                    width: parent.width
                    node: controls.node.child("PlayerName")
                    name: Labels.PlayerName
                    placeholder: Labels.PlayerInput
                }

                LabelledInput {
                    width: parent.width
                    node: controls.node.child("MatchName")
                    name: Labels.MatchName
                    placeholder: Labels.MatchInput
                }

                Caption {
                    width: parent.width
                    height: joining.height - y - Theme.target - 4
                    text: Theme.trimmed(Labels.Notice)
                    size: Theme.small
                    color: Theme.textSoft
                    wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignTop
                }
            }

            GameButton {
                anchors.bottom: parent.bottom
                width: parent.width
                node: controls.node.child("ConnectMatch")
                kind: GameButton.Primary
                icon: "login"
                text: Labels.Connect
            }
        }

        Rectangle {
            id: rule

            anchors { left: joining.right; leftMargin: controls.padding; top: joining.top; bottom: joining.bottom }
            width: 1
            color: Theme.glassLine
        }

        Item {
            id: creating

            readonly property var types: Scene.family("LobbyEnter.controlPanel.MatchType", 0, 4)
            readonly property int chosen: types.findIndex(type => type.on)

            anchors { left: rule.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: controls.padding }

            Flow {
                id: options

                readonly property real rowHeight: controls.roomy ? 52 : 44

                width: parent.width
                spacing: controls.roomy ? Theme.gap : 4

                PanelName {
                    text: creating.chosen > 0 ? Labels.CreateTeam : Labels.CreateMatch
                }

                Repeater {
                    model: 5

                    Option {
                        required property int index

                        width: index === 0 ? options.width : Math.floor((options.width - options.spacing) / 2)
                        height: options.rowHeight
                        node: creating.types[index]
                        text: Labels[node.sprite]
                        textSize: Theme.small + 1
                    }
                }

                Caption {
                    width: Math.floor(options.width - 4 * (Theme.target + options.spacing))
                    height: options.rowHeight
                    text: Theme.trimmed(Labels.PlayersCount)
                    size: Theme.small
                    bold: true
                    color: Theme.textSoft
                    wrapMode: Text.WordWrap
                }

                Repeater {
                    model: 4

                    Option {
                        required property int index

                        width: Theme.target
                        height: options.rowHeight
                        node: controls.node.child(`count[${index}]`)
                        text: node.number
                        textSize: Theme.large
                    }
                }

                Caption {
                    width: parent.width
                    height: 40
                    visible: controls.roomy
                    text: Labels[`MatchNote${Math.max(0, creating.chosen)}`]
                    size: Theme.small
                    color: Theme.textSoft
                    wrapMode: Text.WordWrap
                }
            }

            GameButton {
                anchors.bottom: parent.bottom
                width: parent.width
                node: controls.node.child("CreateMatch")
                kind: GameButton.Primary
                icon: "add"
                text: Labels.Create
            }
        }
    }

    RatingPanel {
        id: rating

        anchors.right: parent.right
        width: 0.28 * parent.width
        height: parent.height
        padding: controls.padding
    }
}
