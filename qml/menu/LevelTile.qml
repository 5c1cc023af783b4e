import QtQuick
import Corvanta

// A campaign level: the board it is played on, its emblem, and who plays.
PictureCard {
    id: tile

    required property int level
    readonly property SceneObject node: Scene.node(`LocalEnter.Level[${level}]`)

    look: ["alternative", "old-metal", "loft-studio", "sport"][level - 1]
    captionHeight: 92
    locked: node.child("TeamCover").shown
    lit: area.hovered
    scale: area.down ? 0.97 : 1

    // Winning a level is one of the last four achievements.
    Medal {
        id: emblem

        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: tile.picture.bottom; verticalCenterOffset: -20 }
        number: 28 + tile.level
        unlocked: !tile.locked
    }

    Rectangle {
        x: 10
        y: 10
        width: 28
        height: 28
        radius: 14
        color: Theme.glass
        border.color: Theme.brass

        Heading {
            anchors.centerIn: parent
            text: tile.level
            size: Theme.body + 1
        }
    }

    Picture {
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        visible: tile.node.child("Won").shown
        emoji: Theme.spritePicture("Victory")
    }

    Heading {
        id: name

        anchors { left: parent.left; right: parent.right; top: emblem.bottom; margins: 6; topMargin: 3 }
        height: 40
        text: Labels[area.node.sprite]
        size: Theme.body
        color: Theme.ink
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }

    Caption {
        anchors { left: name.left; right: name.right; top: name.bottom; bottom: parent.bottom; bottomMargin: 6 }
        text: tile.locked ? Labels.WinLevel.arg(tile.level - 1) : Labels[`LevelNote${tile.level}`]
        size: Theme.small
        color: Theme.inkSoft
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
    }

    TapArea {
        id: area

        node: tile.node.child("Play")
        onClicked: {
            if (tile.locked)
                refusal.restart();
        }
    }

    NumberAnimation {
        id: refusal

        target: emblem
        property: "rotation"
        from: 30
        to: 0
        duration: 700
        easing.type: Easing.OutElastic
    }
}
