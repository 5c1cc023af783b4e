import QtQuick
import Corvanta

// The way into a rating match, under its notice until that has been read.
Glass {
    id: panel

    readonly property SceneObject node: Scene.node("LobbyEnter.controlPanel.Rating")
    property real padding

    Item {
        anchors { fill: parent; margins: panel.padding }
        visible: notice.progress < 1

        Picture {
            id: medal

            anchors { horizontalCenter: parent.horizontalCenter; bottom: standing.top; bottomMargin: 4 }
            emoji: "🎖️"
            size: Math.round(0.6 * (parent.height - 170))
        }

        Column {
            id: standing

            anchors { bottom: nick.top; bottomMargin: Theme.gap }
            width: parent.width

            Heading {
                width: parent.width
                text: Scene.node("Title.RankLevelText").text
                font.capitalization: Font.Capitalize
                horizontalAlignment: Text.AlignHCenter
            }

            Caption {
                width: parent.width
                text: `${Labels.RatingText}: ${Scene.node("Title.RatingPointsText").text}`
                bottomPadding: 0.3 * medal.size - 14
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
        }
    }

    Reveal {
        id: notice

        anchors.fill: parent
        node: panel.node.child("RatingCover")

        Paper {
            anchors.fill: parent
        }

        Heading {
            id: title

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: panel.padding + 2 }
            height: 48
            text: Labels.TitleCoverText
            size: Theme.large
            color: Theme.green
            wrapMode: Text.WordWrap
        }

        Caption {
            anchors { left: title.left; right: title.right; top: title.bottom; bottom: accept.top; topMargin: 4; bottomMargin: 4 }
            text: Theme.trimmed(Labels.CoverText).replace(/\. /g, ".\n")
            color: Theme.ink
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignTop
        }

        GameButton {
            id: accept

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: panel.padding }
            node: notice.node.child("CoverButton")
            fill: Theme.green
            text: Labels.CoverButtonText
        }
    }
}
