pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

MenuPage {
    id: page

    readonly property SceneObject node: Scene.node("LocalEnter")

    component ModeButton: GameButton {
        id: mode

        property string picture
        property string name
        property string note

        width: parent.width
        height: (parent.height - 4 * Theme.gap - resuming.height) / 4
        Accessible.name: name

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            x: 12
            emoji: mode.picture
            size: 40
        }

        Column {
            anchors { left: parent.left; right: parent.right; leftMargin: 62; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }

            Caption {
                width: parent.width
                text: mode.name
                size: Theme.large
                bold: true
                color: mode.textColor
            }

            Caption {
                width: parent.width
                text: mode.refused ? Labels.NoSavedGame : mode.note
                size: Theme.small
                color: mode.refused ? Theme.loss : mode.textColor
            }
        }
    }

    back: node.child("Back")
    backText: Labels.LocalBack
    title: Labels.LocalGame
    tools: [
        GameButton {
            node: page.node.child("AchiveButton")
            emoji: "🏆"
            text: Labels.Achievements
            textSize: Theme.small + 1
        },
        GameButton {
            node: page.node.child("StyleButton")
            emoji: "🎨"
            text: Labels.Styles.toUpperCase()
            textSize: Theme.small + 1
        }
    ]

    Column {
        id: modes

        width: 236
        height: parent.height
        spacing: Theme.gap

        ModeButton {
            node: page.node.child("NewGame")
            kind: GameButton.Primary
            picture: "🎲"
            name: Labels.NewGame
            note: Labels.ClassicMode
        }

        ModeButton {
            node: page.node.child("ArbitraryMode")
            picture: "🤝"
            name: Labels.ArbitraryMode
            note: Labels.TeamMode
        }

        Heading {
            id: resuming

            x: 4
            width: parent.width - 2 * x
            height: modes.height > 320 ? 36 : 22
            text: Labels.ContinueGame
            size: Theme.body + 2
            verticalAlignment: Text.AlignBottom
        }

        ModeButton {
            node: page.node.child("Continue")
            picture: "⏳"
            name: Labels.Continue
            note: Labels.ContinueNote
        }

        ModeButton {
            node: page.node.child("Load")
            picture: "📂"
            name: Labels.Load
            note: Labels.LoadNote
        }
    }

    Glass {
        anchors { fill: parent; leftMargin: modes.width + 12 }

        Heading {
            id: campaign

            x: 14
            y: 2
            height: 38
            text: Labels.Experience
            size: Theme.large + 2
        }

        Caption {
            anchors { left: campaign.right; right: parent.right; margins: 14; verticalCenter: campaign.verticalCenter }
            text: Labels.CampaignNote
            size: Theme.small
            color: Theme.textSoft
            horizontalAlignment: Text.AlignRight
        }

        Row {
            id: levels

            anchors { fill: parent; margins: 10; topMargin: 42 }
            spacing: Theme.gap

            Repeater {
                model: 4

                LevelTile {
                    required property int index

                    width: (levels.width - 3 * levels.spacing) / 4
                    height: levels.height
                    level: index + 1
                }
            }
        }
    }
}
