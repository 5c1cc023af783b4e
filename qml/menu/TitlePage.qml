import QtQuick
import Corvanta

Item {
    id: page

    readonly property SceneObject node: Scene.node("Title")
    readonly property bool roomy: height > 440

    Rectangle {
        x: -40
        width: 620
        height: parent.height
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0.94) }
            GradientStop { position: 0.55; color: Qt.alpha(Theme.night, 0.8) }
            GradientStop { position: 1; color: Qt.alpha(Theme.night, 0) }
        }
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: page.roomy ? 36 : 24
        width: 330
        spacing: page.roomy ? 12 : Theme.gap

        Wordmark {
            width: parent.width
        }

        Caption {
            width: parent.width
            height: page.roomy ? 48 : 28
            text: Labels.Tagline
            size: Theme.large
            font.family: Theme.serif
            font.italic: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
        }

        GameButton {
            width: parent.width
            height: 64
            node: page.node.child("LocalGame")
            kind: GameButton.Primary
            icon: "casino"
            iconSize: 30
            text: Labels.LocalGame
            textSize: Theme.large + 3
        }

        GameButton {
            width: parent.width
            height: 56
            node: page.node.child("MultiGame")
            fill: Theme.green
            icon: "public"
            iconSize: 26
            text: Labels.MultiGame
            textSize: Theme.large
        }

        Row {
            spacing: parent.spacing

            GameButton {
                width: 180
                node: page.node.child("Rules")
                icon: "menu_book"
                text: Labels.Rules
                textSize: Theme.small + 1
            }

            GameButton {
                width: 150 - parent.spacing
                node: page.node.child("Exit")
                icon: "power_settings_new"
                text: Labels.Exit
                textSize: Theme.small + 1
            }
        }
    }

    GameButton {
        anchors { right: parent.right; top: parent.top; margins: 12 }
        node: page.node.child("Language")
        icon: "language"
        text: node.sprite === "Ru" ? "Русский" : "English"
        textSize: Theme.small + 1
    }

    Glass {
        anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
        width: standing.width + 28
        height: 56

        Row {
            id: standing

            anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 10 }
            spacing: 14

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                emoji: "🎖️"
                size: 36
            }

            Statistic {
                name: Labels.RankText
                value: page.node.child("RankLevelText").text
            }

            Statistic {
                name: Labels.RatingText
                value: page.node.child("RatingPointsText").text
            }
        }
    }
}
