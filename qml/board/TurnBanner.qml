import QtQuick
import Corvanta

// Announces the next player on a ribbon across the screen. Over the top view it lets the board
// show through.
Item {
    id: banner

    readonly property SceneObject node: Scene.node("ChangeTurn")
    readonly property color tint: Theme.playerColors[node.tint]
    property bool sheer: false
    // From -1, coming, through 0 to 1, gone.
    property real phase: 1

    objectName: node.path
    visible: phase < 1
    opacity: 1 - Math.abs(phase)

    Item {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -0.1 * parent.height
        width: Math.min(parent.width, 720)
        height: 76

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
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 140 * banner.phase
            spacing: 14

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

                    width: Math.min(implicitWidth, 360)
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
