import QtQuick
import QtQuick.Shapes
import Corvanta

// Words in a bubble with a pointer. It takes no input.
Rectangle {
    id: balloon

    property alias text: words.text
    // Where the pointer leaves the bubble's edge.
    property point point
    // A tipped pointer runs from there to `tip`, however far that is.
    property bool tipped: false
    property point tip
    // Half the width of a tipped pointer's base, which narrows to its tip. The placement of
    // src/scene/bubble_placement.cpp plans with the same.
    readonly property real halfBase: 9

    implicitWidth: Math.ceil(natural.advanceWidth) + 2 * words.padding + 2
    implicitHeight: words.implicitHeight
    radius: 10
    color: Theme.paper

    component Pointer: Rectangle {
        width: 15
        height: 15
        rotation: 45
        antialiasing: true
    }

    TextMetrics {
        id: natural

        font: words.font
        text: words.text
    }

    Shadow {}

    Rectangle {
        z: -1
        anchors { fill: parent; margins: -2 }
        radius: balloon.radius + 2
        color: Theme.brassDark
    }

    Pointer {
        z: -1
        visible: !balloon.tipped
        anchors.centerIn: pointer
        anchors.alignWhenCentered: false
        scale: 1.27
        color: Theme.brassDark
    }

    Pointer {
        id: pointer

        visible: !balloon.tipped
        x: balloon.point.x - width / 2
        y: balloon.point.y - height / 2
        color: balloon.color
    }

    // Its base lies inside the bubble, whose body hides the base's rim.
    Shape {
        id: tail

        readonly property real length: Math.max(1, Math.hypot(balloon.tip.x - balloon.point.x, balloon.tip.y - balloon.point.y))
        // Half the base, across the pointer's way.
        readonly property real acrossX: -balloon.halfBase * (balloon.tip.y - balloon.point.y) / length
        readonly property real acrossY: balloon.halfBase * (balloon.tip.x - balloon.point.x) / length
        readonly property real inwardX: -6 * (balloon.tip.x - balloon.point.x) / length
        readonly property real inwardY: -6 * (balloon.tip.y - balloon.point.y) / length

        z: -1
        anchors.fill: parent
        visible: balloon.tipped

        ShapePath {
            strokeColor: Theme.brassDark
            strokeWidth: 2
            fillColor: balloon.color
            joinStyle: ShapePath.RoundJoin
            startX: balloon.point.x + tail.inwardX + tail.acrossX
            startY: balloon.point.y + tail.inwardY + tail.acrossY

            PathLine { x: balloon.tip.x; y: balloon.tip.y }
            PathLine { x: balloon.point.x + tail.inwardX - tail.acrossX; y: balloon.point.y + tail.inwardY - tail.acrossY }
        }
    }

    // The body again, over the pointers' bases, whatever order their shapes are drawn in.
    Rectangle {
        anchors.fill: parent
        radius: balloon.radius
        color: balloon.color
    }

    Caption {
        id: words

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        padding: 12
        topPadding: 9
        bottomPadding: 9
        color: Theme.ink
        fontSizeMode: Text.FixedSize
        wrapMode: Text.WordWrap
    }
}
