import QtQuick
import Corvanta

// The room's devices are agreeing on the game. The menu button stays in reach.
Item {
    Glass {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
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
