import QtQuick
import Corvanta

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
    }

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: status.bottom; topMargin: Theme.gap }
        width: 400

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
