import QtQuick
import Corvanta

// A scene scrollbar. The handle shows the game's value, so it snaps to the bar's steps.
Item {
    id: slider

    required property SceneObject node
    property color color: Theme.brass
    property color trackColor: Theme.well
    // The value from which the track is filled.
    property real origin: 0
    readonly property real travel: width - handle.width

    objectName: node.path
    visible: node.shown
    opacity: node.visible && !node.inReach ? Theme.outOfReach : 1
    implicitWidth: 200
    implicitHeight: Theme.target

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: handle.width / 2 - radius
        width: slider.travel + 2 * radius
        height: 8
        radius: 4
        color: slider.trackColor
        border.color: Theme.glassLine

        Rectangle {
            x: slider.travel * Math.min(slider.origin, slider.node.value)
            width: slider.travel * Math.abs(slider.node.value - slider.origin) + 2 * radius
            height: parent.height
            radius: parent.radius
            color: slider.color
        }
    }

    Rectangle {
        id: handle

        anchors.verticalCenter: parent.verticalCenter
        x: slider.travel * slider.node.value
        width: 26
        height: 26
        radius: 13
        scale: area.pressed && slider.node.inReach ? 1.15 : 1
        color: Theme.paper
        border.color: slider.color
        border.width: 4

        Behavior on scale {
            NumberAnimation { duration: Theme.quick }
        }
    }

    MouseArea {
        id: area

        function follow() {
            slider.node.drag((mouseX - handle.width / 2) / slider.travel);
        }

        anchors.fill: parent
        preventStealing: true
        cursorShape: slider.node.inReach ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: follow()
        onPositionChanged: follow()
    }
}
