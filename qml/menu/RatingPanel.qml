import QtQuick
import Corvanta

// The way into a rating match, under its notice until that has been read.
Baize {
    id: panel

    readonly property SceneObject node: Scene.node("LobbyEnter.controlPanel.Rating")
    property real padding

    Item {
        anchors { fill: parent; margins: panel.padding }
        visible: notice.progress < 1

        Rosette {
            anchors.horizontalCenter: parent.horizontalCenter
            y: (standing.y - height) / 2
            emoji: "🎖️"
            size: Math.max(1, Math.min(parent.width, standing.y))
        }

        Column {
            id: standing

            anchors { bottom: nick.top; bottomMargin: 2 * panel.padding - 4 }
            width: parent.width

            Heading {
                width: parent.width
                text: Scene.node("Title.RankLevelText").text
                size: Theme.large + 3
                font.capitalization: Font.Capitalize
                horizontalAlignment: Text.AlignHCenter
            }

            Caption {
                width: parent.width
                text: `${Labels.RatingText}: ${Scene.node("Title.RatingPointsText").text}`
                horizontalAlignment: Text.AlignHCenter
            }
        }

        LabelledInput {
            id: nick

            anchors { bottom: play.top; bottomMargin: panel.padding }
            width: parent.width
            node: panel.node.child("PlayerNick")
            name: Labels.TitleRatingText
            placeholder: Labels.RatingEnterText
        }

        GameButton {
            id: play

            anchors.bottom: parent.bottom
            width: parent.width
            node: panel.node.child("RatingButton")
            kind: GameButton.Primary
            icon: "military_tech"
            text: Labels.RatingButtonText
            textSize: Theme.small + 1
        }
    }

    Reveal {
        id: notice

        anchors.fill: parent
        node: panel.node.child("RatingCover")

        Paper {
            anchors.fill: parent
        }

        Rosette {
            id: seal

            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: panel.padding }
            visible: panel.height > 360
            emoji: "🎖️"
            size: 0.26 * panel.height
        }

        Heading {
            id: title

            anchors { left: parent.left; right: parent.right; top: seal.visible ? seal.bottom : parent.top; margins: panel.padding + 2; topMargin: 6 }
            height: 44
            text: Labels.TitleCoverText
            size: Theme.large
            color: Theme.green
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }

        Caption {
            anchors { left: title.left; right: title.right; top: title.bottom; bottom: accept.top; topMargin: 4; bottomMargin: 4 }
            text: Theme.trimmed(Labels.CoverText)
            size: Theme.small + 1
            color: Theme.ink
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }

        GameButton {
            id: accept

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: panel.padding }
            node: notice.node.child("CoverButton")
            fill: Theme.green
            text: Labels.CoverButtonText
            textSize: Theme.small + 1
        }
    }
}
