pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// What stays within reach above cards and windows.
Item {
    id: upper

    // Where the main card stands while it is shown, which the money notes keep clear of.
    property rect card
    // Where the note of a changed balance stands while it is drawn.
    readonly property rect note: balance.place

    anchors.fill: parent

    BalanceNote {
        id: balance

        card: upper.card
    }

    Repeater {
        model: 5

        MoneyCoverNote {
            required property int index

            anchors { horizontalCenter: upper.horizontalCenter; bottom: upper.bottom; bottomMargin: 68 }
            node: Scene.node(`Interface[${index + 1}].HelpCover`)
        }
    }

    Item {
        anchors { right: menu.left; rightMargin: Theme.gap; top: menu.top }
        width: Theme.target
        visible: Scene.node("GameInterface").shown && Scene.node("ViewButton").shown

        GameButton {
            node: Scene.node("ViewButton.MoveButton")
            icon: "videocam"
        }

        GameButton {
            node: Scene.node("ViewButton.UpButton")
            icon: "grid_on"
        }

        GameButton {
            node: Scene.node("ViewButton.StaticButton")
            icon: "view_in_ar"
        }
    }

    GameButton {
        id: menu

        anchors { right: parent.right; rightMargin: Theme.gap; top: parent.top; topMargin: 6 }
        node: Scene.node("MainMenuButton")
        icon: "menu"
    }
}
