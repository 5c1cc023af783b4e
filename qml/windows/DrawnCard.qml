import QtQuick
import Corvanta

// A Chance or Penalty card turned over: its picture, its text and the amount.
CardStock {
    id: card

    required property SceneObject node
    readonly property SceneObject count: node.child("ChancesCount")
    readonly property color dye: Theme.deckColor(node.sprite)
    // By card number
    readonly property var chancePictures: [
        "📜", "💌", "📈", "🏅", "🏦", "💎", "🎁", "👛", "🎂", "🔑", "🏆", "😇", "🎟️",
        "🅿️", "🅿️", "🏁", "🏁", "👟", "👟", "🧳", "🧳", "🧳", "💪", "💪", "🎁"
    ]
    readonly property var penaltyPictures: [
        "📉", "🏭", "🔨", "⛑️", "⚖️", "📣", "🅿️", "🅿️", "🏁", "🏁", "📝", "👣", "👣",
        "💥", "☂️", "🤒", "🤒", "🧾", "🧾", "🔧", "🔧", "🏖️", "🏖️", "🏖️", "☂️"
    ]

    Rectangle {
        id: stub

        x: 8
        y: 8
        width: 108
        height: parent.height - 16
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(card.dye, 1.15) }
            GradientStop { position: 1; color: Qt.darker(card.dye, 1.5) }
        }

        Engraving {
            anchors.fill: parent
            opacity: 0.5
            rays: 16
            rings: [[44, 64], [68, 108]]
        }

        Medallion {
            anchors.centerIn: parent
            size: 84
            emoji: (card.node.sprite === "ChanceBack" ? card.chancePictures : card.penaltyPictures)[card.node.child("Drawn").number]
        }
    }

    CardWords {
        id: words

        objectName: card.node.child("ChancesText").path
        anchors { fill: parent; margins: 14; leftMargin: stub.x + stub.width + 8; rightMargin: 16; bottomMargin: badge.visible ? 52 : 18 }
        title: Theme.trimmed(Scene.node(`Fields[${card.node.number}]`).child("Name").text)
        // An amount stays with its unit, and a dash with the word before it.
        text: Theme.trimmed(card.node.child("ChancesText").text).replace(/ [-–] ?/g, "\u00a0– ").replace(/(\d) /g, "$1\u00a0")
        size: Theme.large
        accent: card.dye
    }

    Rectangle {
        id: badge

        objectName: card.count.path
        anchors { horizontalCenter: words.horizontalCenter; bottom: parent.bottom; bottomMargin: 15 }
        visible: card.count.shown
        width: 150
        height: 34
        radius: 17
        color: Qt.darker(card.count.sprite === "Gain" ? Theme.inkGain : Theme.inkLoss, 1.3)

        Sum {
            anchors.fill: parent
            node: card.count.child("label")
            signed: true
            size: Theme.title
        }
    }
}
