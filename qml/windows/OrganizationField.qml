pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// One Field of an Organization: its card, its equipment, and the buttons that buy and sell it.
Item {
    id: field

    required property SceneObject node
    required property bool equippable
    readonly property int group: Scene.node(`Fields[${node.number}]`).tint

    Paper {
        id: card

        objectName: field.node.path
        anchors { fill: parent; bottomMargin: Theme.target + Theme.gap }
        radius: Theme.gap
        solid: false

        Band {
            id: head

            width: parent.width
            height: 42
            radius: parent.radius
            color: Theme.groupColors[field.group]

            Caption {
                anchors { fill: parent; margins: 4; topMargin: 2; bottomMargin: 18 }
                node: field.node.child("CardName")
                size: Theme.large - 1
                bold: true
                font { family: Theme.serif; capitalization: Font.AllUppercase }
                color: Theme.groupTextColors[field.group]
                horizontalAlignment: Text.AlignHCenter
            }

            Remark {
                y: 23
                text: `${field.node.child("CardPrice").text} ${Labels.ChequesUnit}`
                color: Theme.groupTextColors[field.group]
            }
        }

        Item {
            anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: field.equippable ? sockets.top : payment.top }

            Engraving {
                anchors.fill: parent
                color: Theme.brassDark
                opacity: 0.16
                rings: [[26, 46], [50, 76], [80, 116]]
            }

            Picture {
                anchors.centerIn: parent
                emoji: Theme.fieldPictures[field.node.number]
                size: Math.min(80, parent.height - 10)
            }

            Icon {
                anchors { right: parent.right; top: parent.top; margins: 5 }
                name: "info_outline"
                size: 18
                color: Theme.inkSoft
            }
        }

        Row {
            id: sockets

            anchors { horizontalCenter: parent.horizontalCenter; bottom: payment.top; bottomMargin: 5 }
            visible: field.equippable
            spacing: 4

            Repeater {
                model: ["Machine", "Machine", "Robot"]

                Rectangle {
                    id: socket

                    required property int index
                    required property string modelData
                    readonly property SceneObject node: field.node.child(`Machine[${index + 1}]`)

                    width: 38
                    height: 38
                    radius: 8
                    color: node.shown ? Theme.green : Theme.paperShade
                    border.color: node.shown ? Theme.brassDark : Theme.paperLine

                    Icon {
                        anchors.centerIn: parent
                        visible: !socket.node.shown
                        name: socket.modelData === "Robot" ? "smart_toy" : "settings"
                        color: Theme.paperLine
                    }

                    Reveal {
                        anchors.fill: parent
                        node: socket.node
                        fromScale: 2.5

                        Picture {
                            anchors.centerIn: parent
                            emoji: Theme.spritePicture(socket.modelData)
                            size: 28
                        }
                    }
                }
            }
        }

        Item {
            id: payment

            anchors { left: parent.left; right: parent.right; margins: 9; bottom: parent.bottom; bottomMargin: 0 }
            height: 34

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.paperLine
            }

            Caption {
                anchors.baseline: rent.baseline
                text: Theme.trimmed(Labels.Rent)
                size: Theme.small
                color: Theme.inkSoft
            }

            Caption {
                id: rent

                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                node: field.node.child("CardRent")
                size: 21
                bold: true
                font.family: Theme.serif
                color: Theme.ink
            }
        }

        TapArea {
            node: field.node
        }
    }

    Arrow {
        node: field.node.child("DownButton")
        icon: "arrow_downward"
        verb: Labels.Sell
        Accessible.name: Theme.trimmed(Labels.Sell + Labels.Down)
    }

    Arrow {
        anchors.right: parent.right
        node: field.node.child("UpButton")
        kind: GameButton.Primary
        icon: "arrow_upward"
        verb: Labels.Buy
        Accessible.name: Theme.trimmed(Labels.Buy + Labels.Up)
    }

    // Its place stays marked while the step is not on offer.
    component Arrow: Rectangle {
        id: arrow

        property alias node: button.node
        property alias kind: button.kind
        required property string icon
        required property string verb

        anchors.bottom: parent.bottom
        width: (field.width - 4) / 2
        height: Theme.target
        visible: field.equippable
        radius: Theme.radius
        color: Theme.well

        Icon {
            anchors.centerIn: parent
            visible: !button.visible
            name: arrow.icon
            size: 18
            color: Theme.glassLine
        }

        WindowButton {
            id: button

            anchors.fill: parent
            attention: false

            Remark {
                y: 5
                text: Theme.trimmed(arrow.verb)
                size: Theme.tiny
                bold: true
                color: button.textColor
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20

                Icon {
                    y: 3
                    name: arrow.icon
                    size: 15
                    color: button.textColor
                }

                Caption {
                    text: button.node.child("label").text.replace("-", "−")
                    size: Theme.body + 1
                    bold: true
                    color: button.textColor
                }
            }
        }
    }
}
