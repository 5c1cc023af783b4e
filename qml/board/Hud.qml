import QtQuick
import Corvanta
import "sight.js" as Sight

// What stands round the edges of the board throughout a game.
Reveal {
    id: hud

    // Where the column of plates ends, and where that of the action buttons begins.
    readonly property real leftEdge: plates.x + plates.width + Theme.gap
    readonly property real rightEdge: actions.x - Theme.gap
    readonly property var windows: ["MainCard", "ValutChangeInterface", "FirmInterface", "TradeInterface"]
    readonly property bool windowOpen: windows.some(path => Scene.node(path).shown)
    // Advice gives way to cards and windows, and is not for a player who is elsewhere.
    readonly property bool advising: !windowOpen && !Scene.node("GlobalText").shown && !Scene.node("OnlineText").shown
    // In the top view, the square of the board that the Fields enclose, less a margin: what is
    // shown over the board goes there, so that it hides no Field and no chip. Empty in other views.
    readonly property rect middle: {
        const eye = Scene.node("Camera");
        if (eye.sprite !== "Top")
            return Qt.rect(0, 0, 0, 0);
        const fieldOfView = Scene.node("FieldOfView").value;
        const toCanvas = (x, z) => Sight.toCanvas(eye, fieldOfView, width, height, Qt.vector3d(x, 0, z));
        const inner = Measures.side / 2 - Measures.fieldDepth;
        const one = toCanvas(-inner, -inner);
        const other = toCanvas(inner, inner);
        return Qt.rect(Math.min(one.x, other.x) + Theme.gap, Math.min(one.y, other.y) + Theme.gap,
                       Math.abs(other.x - one.x) - 2 * Theme.gap, Math.abs(other.y - one.y) - 2 * Theme.gap);
    }

    // Where the note of a changed balance stands while it is drawn, which the status keeps clear of.
    property rect note

    anchors.fill: parent
    node: Scene.node("GameInterface")
    fromScale: 1

    // The board steps back behind a card or a window.
    Reveal {
        anchors.fill: parent
        shown: hud.windowOpen
        fromScale: 1

        Rectangle {
            anchors.fill: parent
            color: Theme.veil
            opacity: 0.55
        }
    }

    TurnBanner {
        anchors.fill: parent
        // In the middle of the board it passes over a notice, which it hides only for a moment.
        z: hud.middle.width > 0 ? 1 : 0
        middle: hud.middle
    }

    Column {
        id: plates

        x: Theme.gap
        y: Theme.gap
        width: 158
        spacing: 4
        move: Transition {
            NumberAnimation { property: "y"; duration: Theme.slow; easing.type: Easing.InOutCubic }
        }

        Repeater {
            model: 5

            PlayerPlate {
                required property int index

                width: parent.width
                seat: index + 1
            }
        }
    }

    StatusStrip {
        id: status

        x: hud.leftEdge
        y: Theme.gap
        width: hud.width - 2 * x
        clearOf: hud.note
    }

    Column {
        readonly property bool overBoard: hud.middle.width > 0

        x: overBoard ? hud.middle.x : (hud.width - width) / 2
        y: overBoard ? hud.middle.y : status.y + status.height + Theme.gap
        width: overBoard ? hud.middle.width : 400

        StopNotice {
            // It stands where the dice fall.
            wanted: hud.advising && !debt.shown && !Scene.node("Die[1]").shown
        }

        DebtNotice {
            id: debt

            wanted: hud.advising
        }
    }

    PropertyPanel {
        anchors { fill: parent; margins: Theme.gap; rightMargin: hud.width - hud.rightEdge }
        sideWidth: plates.width
    }

    ActionButtons {
        id: actions

        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        windowOpen: hud.windowOpen
    }
}
