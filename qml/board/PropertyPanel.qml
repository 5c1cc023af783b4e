import QtQuick
import Corvanta

// The property of whoever acts: his buttons and held cards under the plates, his Fields beside
// them. The five panels of the scene take turns in this one view.
Reveal {
    id: panel

    required property real sideWidth
    readonly property var panels: Array.from({ length: 5 }, (_, index) => Scene.node(`Interface[${index + 1}]`))
    readonly property int shownSeat: panels.findIndex(each => each.shown) + 1
    // Stays as it was while no panel is shown.
    property int seat: 1
    readonly property SceneObject fold: node.child("PlayerButton")

    node: panels[seat - 1]
    // An offered deal is the one thing to look at.
    shown: node.shown && !Scene.node("TradeInterface.Confirm").visible
    fromScale: 1
    fromY: 24
    onShownSeatChanged: seat = shownSeat || seat

    HeldCards {
        anchors { bottom: buttons.top; bottomMargin: Theme.gap }
        width: panel.sideWidth
        panel: panel.node
    }

    Row {
        id: buttons

        readonly property real taken: (gold.visible ? gold.width + spacing : 0) + (slide.visible ? slide.width + spacing : 0)

        anchors.bottom: parent.bottom
        height: 52
        spacing: 4

        GameButton {
            width: panel.sideWidth - buttons.taken
            height: parent.height
            node: panel.fold
            fill: Qt.tint(Theme.night, Qt.alpha(Theme.playerColors[panel.node.tint], 0.5))
            icon: panel.fold.on ? "expand_more" : "expand_less"
            text: slide.visible && gold.visible ? "" : Labels.PropertyButton
            textSize: Theme.body
            stacked: buttons.taken > 0
            attention: Scene.node("Debt").shown && !panel.fold.on
        }

        GameButton {
            id: gold

            width: 52
            height: parent.height
            node: panel.node.child("Valut")
            emoji: Theme.spritePicture("Gold")
            text: Theme.trimmed(node.child("label").text).split(" ")[0]
            textSize: Theme.body
            textColor: Theme.brassLight
            stacked: true
        }

        GameButton {
            id: slide

            height: parent.height
            node: panel.node.child("SlidingButton")
            visible: node.shown && panel.fold.on
            icon: node.on ? "keyboard_double_arrow_left" : "keyboard_double_arrow_right"
        }
    }

    Holdings {
        x: panel.sideWidth + Theme.gap
        anchors.bottom: parent.bottom
        panel: panel.node
        roomX: parent.width - x
        // A deal window needs the upper part of the screen.
        roomY: Scene.node("TradeInterface").shown ? 156 : 0.56 * parent.height
    }
}
