import QtQuick
import Corvanta

// One player of the set-up menu: his team, chip, name and whether the computer plays him.
Reveal {
    id: card

    readonly property SceneObject computer: node.child("AIToggle")
    // The label names the second team first.
    readonly property var teamNames: ["", ...Labels.Team.split("|").map(name => name.trim()).reverse()]

    fromScale: 0.7

    Paper {
        anchors.fill: parent
    }

    Portrait {
        id: field

        anchors { fill: parent; margins: 4; bottomMargin: 2 * Theme.target + 10 }
        tint: card.node.tint
        badge.anchors.verticalCenterOffset: team.height / 3

        Caption {
            id: team

            x: Theme.gap
            width: parent.width - 2 * x
            height: text ? 26 : 0
            text: card.teamNames[card.node.number]
            size: Theme.small + 1
            bold: true
        }

        Picture {
            anchors { horizontalCenter: field.badge.right; bottom: field.badge.bottom; bottomMargin: -4 }
            emoji: "🤖"
            scale: card.computer.on ? 1 : 0

            Behavior on scale {
                NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack }
            }
        }
    }

    InputBox {
        anchors { left: field.left; right: field.right; top: field.bottom; topMargin: 6 }
        node: card.node.child("Input")
        placeholder: card.node.child("defaultName").text
    }

    GameToggle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
        node: card.computer
        text: Labels.AIToggle
        textColor: Theme.ink
        iconOn: "smart_toy"
        iconOff: "person"
    }
}
