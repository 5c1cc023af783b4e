import QtQuick
import Corvanta

// The in-game menu: settings at the left, actions at the right.
Item {
    id: menu

    readonly property SceneObject node: Scene.node("Menu")

    component Setting: Item {
        id: setting

        required property SceneObject node
        property string icon
        property string text

        width: parent.width
        height: 66
        visible: node.shown

        Icon {
            id: symbol

            anchors.verticalCenter: slider.verticalCenter
            name: setting.icon
            color: Theme.brass
        }

        Caption {
            x: 44
            y: 6
            text: setting.text
            size: Theme.small
            bold: true
            color: Theme.textSoft
        }

        GameSlider {
            id: slider

            anchors { left: symbol.right; right: parent.right; bottom: parent.bottom; leftMargin: 10 }
            node: setting.node
        }
    }

    // One that is not on offer keeps its place, faded, so that no other slides under the finger.
    component Choice: GameButton {
        width: 164
        height: 56
        visible: true
        enabled: node.shown
        opacity: enabled ? 1 : 0.3
        textSize: Theme.small + 1

        Behavior on opacity {
            NumberAnimation { duration: Theme.normal }
        }
    }

    Veil {
        node: menu.node
    }

    Glass {
        anchors.centerIn: parent
        width: 720
        height: Math.max(settings.height, actions.height) + 40
        radius: 16
        color: Qt.alpha(Theme.glass, 1)

        Column {
            id: settings

            anchors.verticalCenter: parent.verticalCenter
            x: 24
            width: 300

            Setting {
                node: menu.node.child("SpeedScroll")
                icon: "speed"
                text: Labels.Speed
            }

            Setting {
                node: menu.node.child("Volume")
                icon: node.value > 0 ? "volume_up" : "volume_off"
                text: Labels.Volume
            }

            Setting {
                node: menu.node.child("Lamp")
                icon: "light_mode"
                text: Labels.Light
            }

            Item {
                width: parent.width
                height: Theme.target + 4
                visible: turbo.node.shown

                Caption {
                    anchors { left: parent.left; right: turbo.left; verticalCenter: turbo.verticalCenter }
                    text: Labels.ChipMove
                    size: Theme.small
                    bold: true
                    color: Theme.textSoft
                }

                GameButton {
                    id: turbo

                    anchors { right: parent.right; bottom: parent.bottom }
                    width: 140
                    node: menu.node.child("TurboButton")
                    icon: "swap_horiz"
                    text: node.child("label").text
                    textSize: Theme.small + 1
                }
            }

            GameToggle {
                node: menu.node.child("Tooltips")
                text: Labels.Tooltips
            }
        }

        Rectangle {
            x: 344
            y: 20
            width: 1
            height: parent.height - 2 * y
            color: Theme.glassLine
        }

        Flow {
            id: actions

            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            width: 336
            spacing: Theme.gap

            GameButton {
                width: parent.width
                height: 72
                node: menu.node.child("Resume")
                kind: GameButton.Primary
                icon: "play_arrow"
                iconSize: 30
                text: Labels.Resume
                textSize: Theme.large + 2
            }

            Choice {
                node: menu.node.child("SaveButton")
                icon: "save"
                text: node.child("label").text
            }

            Choice {
                node: menu.node.child("LoadButton")
                icon: "folder_open"
                text: Labels.Load
            }

            Choice {
                node: menu.node.child("Rules")
                icon: "menu_book"
                text: Labels.Rules
            }

            Choice {
                node: menu.node.child("SurrenderButton")
                kind: GameButton.Danger
                icon: "flag"
                text: Labels.Surrender
            }

            Choice {
                node: menu.node.child("Leave")
                icon: "home"
                text: Labels.Leave
            }

            Choice {
                node: menu.node.child("Exit")
                icon: "power_settings_new"
                text: Labels.Exit
            }
        }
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
