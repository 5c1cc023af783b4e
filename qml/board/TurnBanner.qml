import QtQuick
import Corvanta

// Announces the next player on a ribbon across the screen. Over the top view it lets the board
// show through, and keeps to the middle of the board, off the Fields and the chips.
Item {
    id: banner

    readonly property SceneObject node: Scene.node("ChangeTurn")
    readonly property color tint: Theme.playerColors[node.tint]
    property bool sheer: false
    // From -1, coming, through 0 to 1, gone.
    property real phase: 1
    // Where the ribbon lies in the top view; empty in the others.
    property rect middle
    readonly property bool overBoard: middle.width > 0

    visible: phase < 1
    opacity: 1 - Math.abs(phase)

    Item {
        id: ribbon

        // What the badge and the name may take of its width.
        readonly property real room: width - 16

        objectName: banner.node.path
        x: banner.overBoard ? banner.middle.x : (parent.width - width) / 2
        y: (banner.overBoard ? banner.middle.y + banner.middle.height / 2 : 0.4 * parent.height) - height / 2
        width: banner.overBoard ? banner.middle.width : Math.min(parent.width, 720)
        height: 76
        clip: banner.overBoard

        Band {
            anchors.fill: parent
            color: banner.sheer ? banner.tint : Theme.night
            opacity: banner.sheer ? 0.7 : 0.92
        }

        Band {
            color: Theme.brass
        }

        Band {
            anchors.bottom: parent.bottom
            color: Theme.brass
        }

        Row {
            id: line

            // Smaller on a narrow ribbon, but no smaller than this: the name is cut short instead.
            readonly property real least: 0.75

            anchors.centerIn: parent
            anchors.horizontalCenterOffset: Math.min(140, ribbon.width / 4) * banner.phase
            spacing: 14
            scale: Math.min(1, ribbon.room / implicitWidth)

            PlayerBadge {
                anchors.verticalCenter: parent.verticalCenter
                size: 48
                tint: banner.node.tint
            }

            Column {
                spacing: -4

                Caption {
                    text: Labels.NextTurn
                    size: Theme.small
                    font.letterSpacing: 2
                    bold: true
                    color: banner.sheer ? name.color : Theme.brassLight
                }

                Caption {
                    id: name

                    width: Math.min(implicitWidth, 360, ribbon.room / line.least - 62)
                    node: banner.node.child("label")
                    size: 30
                    fontSizeMode: Text.FixedSize
                    font.family: Theme.serif
                    bold: true
                    color: banner.sheer ? Theme.playerTextColors[banner.node.tint] : Theme.text
                }
            }
        }
    }

    Connections {
        target: banner.node

        function onTriggered(trigger: string) {
            banner.sheer = trigger === "ChangeTransparent";
            passing.restart();
        }
    }

    SequentialAnimation {
        id: passing

        NumberAnimation { target: banner; property: "phase"; from: -1; to: 0; duration: Theme.gameTime(0.4); easing.type: Easing.OutCubic }
        PauseAnimation { duration: Theme.gameTime(1.1) }
        NumberAnimation { target: banner; property: "phase"; to: 1; duration: Theme.gameTime(0.4); easing.type: Easing.InCubic }
    }

    // A stripe that fades out at both ends.
    component Band: Rectangle {
        id: band

        width: parent.width
        height: 2
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0; color: Qt.alpha(band.color, 0) }
            GradientStop { position: 0.25; color: band.color }
            GradientStop { position: 0.75; color: band.color }
            GradientStop { position: 1; color: Qt.alpha(band.color, 0) }
        }
    }
}
