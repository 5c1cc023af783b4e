pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// Founding an Organization and equipping its three Fields.
WindowFrame {
    id: window

    readonly property SceneObject node: Scene.node("FirmInterface")
    readonly property SceneObject badge: node.child("Badge")
    readonly property SceneObject help: node.child("Help")
    readonly property SceneObject deed: node.child("Card")
    readonly property bool equippable: node.child("Wall").shown
    readonly property bool byPercent: node.child("WallOniy").shown
    readonly property bool tooPoor: node.child("Dont").shown
    // The name of each mark, and its explanation.
    readonly property var marks: ({
            "": ["", ""],
            "Gold": [Labels.Gold, Labels.Help],
            "Trust": [Labels.Trust, Labels.HelpTrust],
            "Concern": [Labels.Concern, Labels.HelpConcern],
            "Monopoly": [Labels.Monopoly, Labels.HelpMonopoly],
            "Monopoly100": [Labels.Monopoly100, Labels.HelpMonopoly100]
        })

    title: Theme.trimmed(node.child("FirmName").text)
    tint: node.tint
    barHeight: 48
    barReserve: markRow.width
    barContent: Row {
        id: markRow

        anchors { right: parent.right; margins: 6; verticalCenter: parent.verticalCenter }
        spacing: 6

        Mark {
            node: window.badge
            subject: window.badge.sprite
        }

        Mark {
            node: window.node.child("Valut")
            subject: "Gold"
        }
    }

    Row {
        id: fields

        width: parent.width - 158
        height: parent.height
        spacing: Theme.gap

        Repeater {
            model: 3

            OrganizationField {
                required property int index

                width: (fields.width - 2 * fields.spacing) / 3
                height: fields.height
                node: window.node.child(`Firm[${index + 1}]`)
                equippable: window.equippable
            }
        }
    }

    WindowButton {
        anchors { left: fields.left; right: fields.right; bottom: parent.bottom }
        node: window.node.child("UnionButton")
        kind: GameButton.Primary
        emoji: Theme.spritePicture("Founded")
        text: Labels.FoundFor.arg(node.child("label").text)
    }

    Rectangle {
        anchors { left: fields.left; right: fields.right; bottom: parent.bottom }
        height: Theme.target
        visible: !window.equippable && !window.node.child("UnionButton").shown
        radius: Theme.radius
        color: Theme.well

        Remark {
            anchors { fill: parent; margins: 6 }
            text: window.byPercent ? Labels.SellerNote : Labels.FoundingCosts.arg(window.node.child("UnionButton.label").text)
            size: Theme.body
            color: Theme.text
        }
    }

    Item {
        anchors { fill: parent; leftMargin: fields.width + 10 }

        Rectangle {
            objectName: window.tooPoor ? window.node.child("Dont").path : ""
            anchors { fill: parent; bottomMargin: ledger.height + Theme.gap }
            radius: Theme.gap
            color: window.tooPoor ? Theme.danger : Theme.well

            Remark {
                anchors { fill: parent; margins: 8 }
                text: window.tooPoor ? Theme.trimmed(Labels.Dont) : window.equippable ? Labels.EquipAdvice : window.byPercent ? Labels.SellerAdvice : Labels.FoundAdvice
                size: Theme.small + 1
                bold: window.tooPoor
                color: window.tooPoor ? Theme.text : Theme.textSoft
            }
        }

        Column {
            id: ledger

            anchors.bottom: parent.bottom
            width: parent.width

            Remark {
                text: Labels.PendingTotal
            }

            Sum {
                id: total

                width: parent.width
                height: 42
                node: window.node.child("firmText")
                signed: true
                size: 30
                unit: ""
            }

            SettleButton {
                width: parent.width
                node: window.node.child("Return")
                pending: total.amount !== 0
                attention: false
            }
        }
    }

    Note {
        node: window.help

        CardStock {
            anchors.centerIn: parent
            width: 380
            height: 180

            Medallion {
                x: 22
                anchors.verticalCenter: parent.verticalCenter
                size: 84
                emoji: Theme.spritePicture(window.help.sprite)
            }

            CardWords {
                anchors { fill: parent; margins: 18; leftMargin: 116 }
                title: Theme.trimmed(window.marks[window.help.sprite][0])
                // Where a line starts with a capital, its break stood for a full stop.
                text: Theme.trimmed(window.marks[window.help.sprite][1].replace(/\n(?=[A-Z])/g, ". "))
                size: Theme.body + 1
            }
        }
    }

    Note {
        node: window.deed

        TitleDeed {
            anchors.centerIn: parent
            width: 220
            height: Math.min(316, parent.height - 12)
            node: window.deed
        }
    }

    component Mark: GameButton {
        required property string subject

        height: 36
        radius: 18
        emoji: Theme.spritePicture(subject)
        iconSize: 20
        text: Theme.trimmed(window.marks[subject][0])
        textSize: Theme.small
        textColor: Theme.brassLight
    }

    // Dims the whole window until it is tapped.
    component Note: Reveal {
        id: note

        anchors { fill: parent; margins: -window.padding; topMargin: -window.padding - window.barHeight }
        fromScale: 1

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.veil
        }

        TapArea {
            node: note.node
        }
    }
}
