import QtQuick
import Corvanta

// A slider for an amount of money, between the buttons that move it by one step.
Item {
    id: bar

    required property SceneObject node
    property alias color: slider.color
    property alias trackColor: slider.trackColor
    property alias origin: slider.origin
    property alias lessIcon: less.icon
    property alias moreIcon: more.icon

    visible: node.shown
    implicitWidth: 300
    implicitHeight: Theme.target

    GameButton {
        id: less

        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        node: bar.node.child("Less")
        icon: "remove"
    }

    GameSlider {
        id: slider

        anchors { left: less.right; right: more.left; margins: 6; verticalCenter: parent.verticalCenter }
        node: bar.node
    }

    GameButton {
        id: more

        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 40
        height: 40
        radius: 20
        node: bar.node.child("More")
        icon: "add"
    }
}
