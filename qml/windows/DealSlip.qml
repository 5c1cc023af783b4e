pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// All that one side gives in a deal: up to four Fields, and cheques.
Paper {
    id: slip

    required property SceneObject node
    // Stands where the Fields will be, while there are none.
    required property string emptyText
    readonly property int gain: Number(node.child("CountText").text)
    readonly property var places: Array.from({ length: 4 }, (_, place) => node.child(`Slot[${place}]`))
    readonly property var fields: places.filter(place => place.shown).map(place => place.number)

    objectName: node.path
    radius: Theme.gap

    Band {
        id: head

        width: parent.width
        height: 38
        radius: parent.radius
        color: Theme.playerColors[slip.node.tint]

        PlayerBadge {
            x: 6
            y: 6
            tint: slip.node.tint
        }

        Caption {
            x: 38
            y: 2
            width: parent.width - 42
            height: 20
            node: slip.node.child("Text")
            minimumPixelSize: Theme.tiny
            bold: true
            color: Theme.playerTextColors[slip.node.tint]
        }

        Caption {
            x: 38
            y: 20
            text: Labels.DealGives
            size: Theme.small - 1
            color: Theme.playerTextColors[slip.node.tint]
        }
    }

    Item {
        id: room

        readonly property int columns: height > 0.62 * width ? 2 : 4

        anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: money.top; margins: 4 }

        Grid {
            anchors.centerIn: parent
            visible: slip.fields.length > 0
            columns: room.columns
            spacing: 3

            Repeater {
                model: 4

                Rectangle {
                    id: place

                    required property int index

                    width: (room.width + 3) / room.columns - 3
                    height: Math.min(1.35 * width, (room.height + 3) * room.columns / 4 - 3)
                    radius: 5
                    color: Theme.paperShade

                    Reveal {
                        anchors.fill: parent
                        node: slip.places[place.index]
                        fromScale: 1.8

                        FieldCard {
                            anchors.fill: parent
                            node: slip.places[place.index]
                            tappable: false
                        }
                    }
                }
            }
        }

        Remark {
            height: parent.height
            visible: slip.fields.length === 0
            text: slip.emptyText
            size: Theme.small + 1
            font.italic: true
            color: Theme.inkSoft
        }
    }

    Caption {
        id: money

        objectName: slip.node.child("CountText").path
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4; bottomMargin: 2 }
        height: 26
        text: slip.gain < 0 ? Labels.DealPays.arg(-slip.gain) : slip.gain > 0 ? Labels.DealGets.arg(slip.gain) : Labels.DealNoMoney
        size: slip.gain < 0 ? Theme.large : Theme.small
        bold: slip.gain < 0
        color: slip.gain < 0 ? Theme.inkLoss : slip.gain > 0 ? Theme.inkGain : Theme.inkSoft
        horizontalAlignment: Text.AlignHCenter

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.paperLine
        }
    }
}
