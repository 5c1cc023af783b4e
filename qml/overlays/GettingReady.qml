import QtQuick
import Corvanta

// The room's devices are agreeing on the game. The menu button stays in reach.
Item {
    Glass {
        anchors { centerIn: parent; verticalCenterOffset: Scene.node("StartMenu").shown ? Math.min(parent.height - 16, 364) / 2 - 38 : 0 }
        width: row.width + 40
        height: 56
        solid: false
        border.color: Theme.brass

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 16

            Busy {}

            Caption {
                height: Theme.target
                text: Labels.GettingReady
                size: Theme.large
            }
        }
    }
}
