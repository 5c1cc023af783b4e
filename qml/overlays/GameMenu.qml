import QtQuick
import Corvanta

// The in-game menu and the two dialogs that open over it.
Item {
    id: menu

    Veil {
        node: panel.node
    }

    GameMenuPanel {
        id: panel

        anchors.centerIn: parent
        rowHeight: menu.height > 400 ? 64 : 54
    }

    OnDemand {
        shown: Scene.node("Menu.SurrenderQuestion").shown

        SurrenderQuestion {}
    }

    OnDemand {
        shown: Scene.node("Menu.GameRules").shown

        Veil {
            color: Theme.greenDeep

            MenuPage {
                anchors.fill: parent
                back: Scene.node("Menu.GameRules")
                title: Labels.Rules
                maximumHeight: 680

                RulesBook {
                    anchors.fill: parent
                }
            }
        }
    }
}
