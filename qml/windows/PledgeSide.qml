import QtQuick
import Corvanta

// The back of a Field's card: grey, and stamped by the Bank.
CardStock {
    id: side

    required property SceneObject node
    readonly property int group: Scene.node(`Fields[${node.number}]`).tint
    // The word on the stamp, and then the sum.
    readonly property var loan: Theme.lines(node.child("LoanText").text)

    color: "#dad6ca"
    rule: Theme.groupColors[0]

    Engraving {
        anchors { fill: parent; margins: 9 }
        color: Theme.groupColors[0]
        opacity: 0.22
        rings: [[36, 66], [70, 108], [112, 176]]
    }

    Band {
        id: head

        x: 8
        y: 8
        width: parent.width - 16
        height: 28
        radius: 5.5
        color: Theme.groupColors[0]

        Caption {
            anchors { fill: parent; margins: 4 }
            node: side.node.child("LoanFirmText")
            size: Theme.small
            bold: true
            font.letterSpacing: 1
            horizontalAlignment: Text.AlignHCenter
        }

        Rectangle {
            y: parent.height
            width: parent.width
            height: 5
            color: Theme.groupColors[side.group]
        }
    }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: 14 }
        width: parent.width - 36
        spacing: side.height / 40

        Medallion {
            anchors.horizontalCenter: parent.horizontalCenter
            size: side.height / 4
            emoji: Theme.fieldPictures[side.node.number]

            Rectangle {
                anchors { right: parent.right; bottom: parent.bottom; margins: -3 }
                width: 26
                height: 26
                radius: 13
                color: Theme.groupColors[0]

                Icon {
                    anchors.centerIn: parent
                    name: "lock"
                    size: 16
                }
            }
        }

        Caption {
            width: parent.width
            height: 30
            node: side.node.child("LoanCardText")
            size: 22
            bold: true
            font { family: Theme.serif; capitalization: Font.AllUppercase }
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 164
            height: 60
            radius: 6
            rotation: -6
            antialiasing: true
            color: Qt.alpha(Theme.paper, 0.75)
            border { color: Theme.inkLoss; width: 2.5 }

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                text: side.loan[0] ?? ""
                size: Theme.title
                bold: true
                font { letterSpacing: 1.5; capitalization: Font.AllUppercase }
                color: Theme.inkLoss
            }

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 33
                text: side.loan[1] ?? ""
                bold: true
                color: Theme.inkLoss
            }
        }
    }
}
