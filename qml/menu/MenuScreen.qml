import QtQuick
import Corvanta

// The scene "startMenu". Only the page that is shown exists.
Item {
    Backdrop {
        anchors.fill: parent
        clear: Scene.node("Title").shown
    }

    UnitCanvas {
        OnDemand {
            node: Scene.node("LanguageEnter")

            LanguagePage {}
        }

        OnDemand {
            node: Scene.node("Title")
            fromX: -40

            TitlePage {}
        }

        OnDemand {
            node: Scene.node("Transition")

            TransitionPage {}
        }

        OnDemand {
            node: Scene.node("GameRules")
            fromY: 20

            MenuPage {
                back: Scene.node("GameRules.Back")
                title: Labels.Rules
                maximumHeight: 680

                RulesBook {
                    anchors.fill: parent
                }
            }
        }

        OnDemand {
            node: Scene.node("LocalEnter")
            fromY: 20

            LocalPage {}
        }

        OnDemand {
            node: Scene.node("Gallery")
            fromY: 20

            GalleryPage {}
        }

        OnDemand {
            node: Scene.node("Styles")
            fromY: 20

            StylePage {}
        }

        OnDemand {
            node: Scene.node("LobbyEnter")
            fromY: 20

            LobbyPage {}
        }
    }
}
