pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// The face of a Field's card. It is 220 wide, and fits any height from 240 up.
CardStock {
    id: deed

    required property SceneObject node
    readonly property int group: Scene.node(`Fields[${node.number}]`).tint
    readonly property color headInk: Theme.groupTextColors[group]
    // The name, and then the price.
    readonly property var naming: Theme.lines(node.child("ResText").text + node.child("CardText").text)
    // The payments, and after a gap the prices of equipment.
    readonly property var lists: node.child("ListText").text.trim().split("\n\n")
    readonly property bool tall: height > 290
    readonly property int lineCount: Theme.lines(lists.join("\n")).length + lists.length
    readonly property real lineHeight: Math.min(23, (height - tables.y - 13) / lineCount)

    Band {
        id: head

        x: 8
        y: 8
        width: parent.width - 16
        height: deed.tall ? 92 : 62
        radius: 5.5
        color: Theme.groupColors[deed.group]

        Engraving {
            anchors.fill: parent
            color: deed.headInk
            opacity: 0.13
            rings: [[30, 52], [56, 84], [88, 120]]
        }

        Medallion {
            id: medallion

            x: 6
            y: deed.tall ? parent.height - height - 6 : 5
            size: deed.tall ? 62 : 52
            emoji: Theme.fieldPictures[deed.node.number]
        }

        Caption {
            x: deed.tall ? 6 : words.x
            y: deed.tall ? 5 : 3
            width: parent.width - x - 6
            height: 15
            node: deed.node.child("FirmText")
            size: deed.tall ? Theme.small : Theme.tiny
            bold: true
            font.letterSpacing: deed.tall ? 1 : 0.2
            color: deed.headInk
            horizontalAlignment: Text.AlignHCenter
        }

        Column {
            id: words

            x: medallion.x + medallion.width + 5
            y: deed.tall ? 30 : 16
            width: parent.width - x - 6

            Caption {
                width: parent.width
                height: deed.tall ? 30 : 26
                text: deed.naming[0] ?? ""
                size: 22
                bold: true
                font { family: Theme.serif; capitalization: Font.AllUppercase }
                color: deed.headInk
                horizontalAlignment: Text.AlignHCenter
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: price.width + 18
                height: deed.tall ? 21 : 17
                radius: height / 2
                color: Theme.paper

                Caption {
                    id: price

                    anchors.centerIn: parent
                    text: deed.naming[1] ?? ""
                    size: deed.tall ? Theme.body : Theme.small
                    bold: true
                    color: Theme.ink
                }
            }
        }
    }

    Column {
        id: tables

        x: 17
        y: head.y + head.height + (deed.tall ? 5 : 2)
        width: parent.width - 2 * x

        Repeater {
            model: deed.lists

            DeedTable {
                required property int index
                required property string modelData

                width: tables.width
                heading: Theme.trimmed(deed.node.child(index === 0 ? "PayText" : "CostText").text)
                list: modelData
                lineHeight: deed.lineHeight
            }
        }
    }

    Remark {
        id: goldNote

        x: tables.x
        y: tables.y + tables.height
        width: tables.width
        height: visible ? 56 : 0
        visible: Theme.fieldPictures[deed.node.number] === Theme.spritePicture("Gold")
        text: Labels.GoldDeedNote
        color: Theme.inkSoft
        font { family: Theme.serif; italic: true }
    }

    // A short table leaves room for the Bank's seal.
    Item {
        anchors { top: goldNote.bottom; bottom: parent.bottom; left: tables.left; right: tables.right; bottomMargin: 10 }
        visible: height > 34

        Engraving {
            anchors.centerIn: parent
            width: 64
            height: 64
            scale: Math.min(1, (parent.height - 6) / height)
            color: Theme.brassDark
            opacity: 0.7
            rings: [[15, 21], [21, 31]]

            Icon {
                anchors.centerIn: parent
                name: "account_balance"
                size: 18
                color: Theme.brassDark
            }
        }
    }
}
