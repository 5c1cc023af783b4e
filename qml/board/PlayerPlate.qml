import QtQuick
import Corvanta

// One player: who he is, what he has, and whether the game is waiting for him.
Item {
    id: plate

    required property int seat
    readonly property SceneObject node: Scene.node(`PlayerInfo[${seat}]`)
    readonly property SceneObject stop: node.child("PlayerStop")
    readonly property bool acting: Scene.node("Actor").number === seat
    readonly property int balance: Number(node.child("CountText").text)
    // Runs after the balance.
    property real counted: balance
    readonly property int trend: Math.sign(balance - Math.round(counted))

    objectName: node.path
    visible: node.shown
    x: acting ? 4 : 0
    height: 40

    Behavior on x {
        NumberAnimation { duration: Theme.slow; easing { type: Easing.OutBack; overshoot: 6 } }
    }

    // The opening balance arrives in the same step as the plate, and is not counted up to.
    Binding {
        target: counting
        property: "enabled"
        value: plate.visible
        delayed: true
    }

    Behavior on counted {
        id: counting

        enabled: false

        NumberAnimation {
            duration: Theme.gameTime(1.4)
            easing.type: Easing.OutCubic
        }
    }

    Glass {
        anchors.fill: parent
        radius: height / 2
        color: plate.acting ? Theme.paper : Theme.glass
        border.color: plate.acting ? Theme.brass : Theme.glassLine
        border.width: plate.acting ? 2 : 1
    }

    PlayerBadge {
        id: badge

        x: 5
        y: 5
        size: 30
        tint: plate.node.tint
    }

    Caption {
        anchors { left: badge.right; leftMargin: 6; right: marks.left; rightMargin: 2 }
        y: 3
        height: 17
        node: plate.node.child("PlayerName")
        size: Theme.small
        minimumPixelSize: Theme.tiny
        fontSizeMode: Text.HorizontalFit
        bold: plate.acting
        color: plate.acting ? Theme.ink : Theme.text
    }

    Row {
        id: marks

        anchors { right: parent.right; rightMargin: 12 }
        y: 5
        spacing: 3

        Icon {
            visible: plate.node.sprite === "Computer"
            name: "smart_toy"
            size: 14
            color: plate.acting ? Theme.inkSoft : Theme.textSoft
        }

        Rectangle {
            visible: plate.node.number > 0
            width: 15
            height: 14
            radius: 3
            color: plate.node.number === 1 ? Theme.brass : Theme.green
            border.color: plate.node.number === 1 ? Theme.brassDark : Theme.textSoft

            Caption {
                anchors.centerIn: parent
                text: "I".repeat(plate.node.number)
                size: Theme.tiny
                font.family: Theme.serif
                bold: true
                color: plate.node.number === 1 ? Theme.ink : Theme.text
            }
        }
    }

    Caption {
        id: amount

        readonly property bool bad: plate.trend < 0 || plate.balance < 0

        objectName: plate.node.child("CountText").path
        anchors { left: badge.right; leftMargin: 6 }
        y: 17
        height: 21
        text: Math.round(plate.counted)
        size: Theme.body + 2
        fontSizeMode: Text.FixedSize
        bold: true
        color: plate.trend > 0 ? (plate.acting ? Theme.inkGain : Theme.gain) : bad ? (plate.acting ? Theme.inkLoss : Theme.loss) : plate.acting ? Theme.ink : Theme.brassLight
    }

    Icon {
        anchors { left: amount.right; verticalCenter: amount.verticalCenter }
        visible: plate.trend !== 0
        name: plate.trend > 0 ? "arrow_drop_up" : "arrow_drop_down"
        size: 20
        color: amount.color
    }

    Reveal {
        anchors { right: parent.right; rightMargin: 11 }
        y: 20
        width: 28
        height: 17
        node: plate.stop
        fromScale: 2

        Picture {
            emoji: Theme.spritePicture(plate.stop.sprite)
            size: 17
        }

        Caption {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            node: plate.stop.child("label")
            size: Theme.small
            bold: true
            color: plate.acting ? Theme.ink : Theme.text
        }
    }
}
