import QtQuick
import Corvanta

// What lies over the game, bottom to top.
Item {
    id: overlays

    readonly property bool over: Scene.node("EndMenu").shown
    // The middle of the board in the top view, as the Hud finds it; empty in the other views.
    property rect middle

    anchors.fill: parent

    OnDemand {
        node: Scene.node("StartMenu")
        fromY: 24

        SetupMenu {}
    }

    OnDemand {
        node: Scene.node("Fade")

        GettingReady {}
    }

    OnDemand {
        shown: Scene.node("TimerInterface").shown && Scene.node("GameInterface").shown

        MoveTimer {}
    }

    OnDemand {
        node: Scene.node("Info")

        Announcement {}
    }

    OnDemand {
        shown: Scene.node("DialogButton").shown && !overlays.over

        Chat {}
    }

    DisconnectNotice {
        wanted: !overlays.over
        middle: overlays.middle
    }

    Tooltips {}

    OnDemand {
        shown: Scene.node("Menu").shown

        GameMenu {}
    }

    OnDemand {
        shown: overlays.over

        Results {}
    }

    OnDemand {
        node: Scene.node("Achievement")
        shown: node.shown && !Scene.node("Menu").shown
        fromX: 120

        AchievementPopup {}
    }
}
