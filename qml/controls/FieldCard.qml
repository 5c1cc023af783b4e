import QtQuick
import Corvanta

// A Field as a small card, for an object whose `number` is the Field and whose `tint` is its group,
// or 0 while it is pledged. It prints the name too if it is at least 52 units high.
// Triggers: "Spawn", "Push".
Item {
    id: card

    required property SceneObject node
    // False for an object that is only a picture.
    property bool tappable: true
    // It has been put into a deal.
    property bool ticked: false
    readonly property SceneObject field: Scene.node(`Fields[${node.number}]`)
    readonly property bool pledged: node.tint === 0
    readonly property bool named: height >= 52
    readonly property real band: Math.max(13, Math.min(18, 0.3 * height))

    objectName: node.path
    visible: node.shown
    opacity: area.outOfReach ? Theme.outOfReach : 1
    implicitWidth: 44
    implicitHeight: 44

    Rectangle {
        id: face

        width: parent.width
        height: parent.height
        y: area.hovered ? -1.5 : 0
        radius: 5
        // The wash sets off the pictures that are as pale as the paper.
        color: card.pledged ? Theme.groupColors[0] : Qt.tint(Theme.paper, Qt.alpha(Theme.groupColors[card.field.tint], 0.2))
        border.color: area.hovered ? Theme.brassLight : Theme.groupColors[card.field.tint]
        border.width: 1.5
        border.pixelAligned: false

        Picture {
            id: picture

            readonly property real room: price.y - (card.named ? name.height : 0)

            x: (parent.width - width) / 2
            y: 1 + (room - height) / 2
            size: Math.min(room - 4, parent.width - 10)
            emoji: Theme.fieldPictures[card.node.number]
            opacity: card.pledged ? 0.3 : 1
        }

        Icon {
            anchors.centerIn: picture
            visible: card.pledged
            name: "lock"
            size: Math.max(1, Math.min(20, picture.size))
        }

        Caption {
            id: name

            x: (parent.width - width) / 2
            y: price.y - height
            height: 14
            visible: card.named
            text: card.named ? Theme.trimmed(card.field.child("Name").text) : ""
            size: Theme.tiny
            fontSizeMode: Text.FixedSize
            font { family: Theme.narrow; capitalization: Font.AllUppercase }
            bold: true
            color: card.pledged ? Theme.text : Theme.ink
            // A long name is easier to read condensed than shrunk.
            transform: Scale { origin.x: name.width / 2; xScale: Math.min(1, (face.width - 6) / Math.max(1, name.width)) }
        }

        Rectangle {
            id: price

            y: parent.height - height
            width: parent.width
            height: card.band
            radius: parent.radius
            color: Theme.groupColors[card.field.tint]

            Rectangle {
                width: parent.width
                height: parent.radius
                color: parent.color
            }

            Caption {
                anchors.fill: parent
                text: card.field.number
                size: card.band - 2
                bold: true
                fontSizeMode: Text.HorizontalFit
                font.strikeout: card.pledged
                color: Theme.groupTextColors[card.field.tint]
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Rectangle {
        anchors.fill: face
        visible: card.ticked
        radius: face.radius
        color: Qt.alpha(Theme.night, 0.4)
        border.color: Theme.brassLight

        Icon {
            anchors.centerIn: parent
            name: "check_circle"
            color: Theme.brassLight
            style: Text.Outline
            styleColor: Theme.night
        }
    }

    TapArea {
        id: area

        node: card.node
        enabled: card.tappable
    }

    OnTrigger {
        node: card.node
        name: "Spawn"
        onFired: spawning.restart()
    }

    OnTrigger {
        node: card.node
        name: "Push"
        onFired: pushing.restart()
    }

    ParallelAnimation {
        id: spawning

        NumberAnimation { target: face; property: "scale"; from: 2.4; to: 1; duration: Theme.gameTime(0.8); easing.type: Easing.OutBack }
        NumberAnimation { target: face; property: "opacity"; from: 0; to: 1; duration: Theme.gameTime(0.3) }
    }

    SequentialAnimation {
        id: pushing

        NumberAnimation { target: face; property: "scale"; to: 0.8; duration: Theme.gameTime(0.15) }
        NumberAnimation { target: face; property: "scale"; to: 1; duration: Theme.gameTime(0.4); easing.type: Easing.OutBack }
    }
}
