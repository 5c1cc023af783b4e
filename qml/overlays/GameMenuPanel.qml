pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// Settings at the left, actions at the right.
WindowFrame {
    id: menu

    readonly property SceneObject node: Scene.node("Menu")
    required property real rowHeight

    component Setting: Item {
        id: setting

        required property SceneObject node
        property string icon
        property string text

        width: parent.width
        height: menu.rowHeight
        visible: node.shown

        Icon {
            id: symbol

            anchors.verticalCenter: slider.verticalCenter
            name: setting.icon
            color: Theme.green
        }

        Caption {
            x: 44
            y: slider.y - 4
            text: setting.text
            size: Theme.small
            bold: true
            color: Theme.inkSoft
        }

        GameSlider {
            id: slider

            anchors { left: symbol.right; right: parent.right; bottom: parent.bottom; leftMargin: 10 }
            node: setting.node
            color: Theme.green
            trackColor: Theme.paperLine
        }
    }

    // One that is not on offer keeps its place, faded, so that no other slides under the finger.
    component Choice: GameButton {
        width: (actions.width - actions.spacing) / 2
        height: menu.rowHeight - 4
        visible: true
        enabled: node.shown
        opacity: enabled ? 1 : 0.45
        textSize: Theme.small + 1

        Behavior on opacity {
            NumberAnimation { duration: Theme.normal }
        }
    }

    component SaveChoice: Choice {
        height: menu.rowHeight + 38
        stacked: true
        iconSize: 28
    }

    width: 740
    title: Labels.MenuTitle
    emoji: "🎲"
    barHeight: 44
    contentHeight: actions.height

    Paper {
        id: sheet

        width: 340
        height: parent.height
        radius: Theme.gap
    }

    Column {
        id: settings

        anchors.centerIn: sheet
        width: sheet.width - 32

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
            height: menu.rowHeight - 4
            visible: turbo.node.shown

            Caption {
                anchors { left: parent.left; right: turbo.left; verticalCenter: turbo.verticalCenter }
                text: Labels.ChipMove
                size: Theme.small
                bold: true
                color: Theme.inkSoft
            }

            GameButton {
                id: turbo

                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 140
                fill: Theme.green
                node: menu.node.child("TurboButton")
                icon: "swap_horiz"
                text: node.child("label").text
                textSize: Theme.small + 1
            }
        }

        GameToggle {
            node: menu.node.child("Tooltips")
            text: Labels.Tooltips
            textColor: Theme.ink
        }
    }

    Flow {
        id: actions

        anchors { left: sheet.right; right: parent.right; leftMargin: 10 }
        spacing: Theme.gap

        GameButton {
            width: parent.width
            height: menu.rowHeight + 6
            node: menu.node.child("Resume")
            kind: GameButton.Primary
            icon: "play_arrow"
            iconSize: 30
            text: Labels.Resume
            textSize: Theme.large + 2
        }

        SaveChoice {
            id: save

            node: menu.node.child("SaveButton")
            icon: "save"
            text: Labels.Save
            onClicked: load.refused = false
            footroom: savesLeft.visible ? savesLeft.height : 0

            // The game's label says more than the button only in a campaign.
            Caption {
                id: savesLeft

                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6; bottomMargin: 10 }
                height: 18
                node: save.node.child("label")
                visible: text !== save.text
                size: Theme.small + 1
                bold: true
                color: Theme.brassLight
                font.family: Theme.narrow
                horizontalAlignment: Text.AlignHCenter
            }
        }

        SaveChoice {
            id: load

            node: menu.node.child("LoadButton")
            icon: "folder_open"
            text: refused ? Labels.NoSavedGame : Labels.Load
            footroom: save.footroom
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
