import QtQuick
import Corvanta

// What lies over the game, bottom to top.
Item {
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
        shown: Scene.node("DialogButton").shown

        Chat {}
    }

    Tooltips {}

    OnDemand {
        shown: Scene.node("Menu").shown

        GameMenu {}
    }

    OnDemand {
        shown: Scene.node("EndMenu").shown

        Results {}
    }

    OnDemand {
        shown: Scene.node("Disconnect").shown && !Scene.node("EndMenu").shown

        DisconnectNotice {}
    }

    OnDemand {
        node: Scene.node("Achievement")
        fromX: 120

        AchievementPopup {}
    }
}
