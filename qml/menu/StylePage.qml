pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

MenuPage {
    id: page

    readonly property var styles: Scene.family("Styles.Style", 1, 5)
    // Null for the default look.
    readonly property SceneObject chosen: styles.find(style => style.on) ?? null

    back: Scene.node("Styles.Back")
    title: Labels.Styles

    Grid {
        id: grid

        anchors.fill: parent
        columns: 3
        spacing: 10

        Repeater {
            model: ["default", "alternative", "old-metal", "loft-studio", "sport", "depression"]

            PictureCard {
                id: card

                required property int index
                required property string modelData
                readonly property SceneObject node: page.styles[index - 1] ?? null
                readonly property bool chosen: node === page.chosen

                width: (grid.width - 2 * grid.spacing) / 3
                height: (grid.height - grid.spacing) / 2
                look: modelData
                captionHeight: 34
                locked: node !== null && !node.interactable
                lit: chosen || area.hovered
                scale: area.down ? 0.98 : 1

                Caption {
                    anchors { left: card.picture.left; right: card.picture.right; bottom: card.picture.bottom }
                    height: 28
                    visible: card.locked
                    text: Labels.WinLevel.arg(card.node?.number ?? 0)
                    bold: true
                    horizontalAlignment: Text.AlignHCenter

                    Rectangle {
                        z: -1
                        anchors.fill: parent
                        color: Theme.glass
                    }
                }

                Heading {
                    anchors { left: parent.left; right: mark.left; top: card.picture.bottom; bottom: parent.bottom; leftMargin: 12; bottomMargin: 2 }
                    text: card.node ? Labels[card.node.sprite] : Labels.DefaultStyle
                    size: Theme.body + 1
                    color: Theme.ink
                }

                Icon {
                    id: mark

                    anchors { right: parent.right; bottom: parent.bottom; rightMargin: 10; bottomMargin: 6 }
                    name: card.locked ? "lock" : card.chosen ? "check_circle" : "radio_button_unchecked"
                    color: card.chosen ? Theme.inkGain : Theme.inkSoft
                }

                // The default look has no switch of its own: it is what switching the others off leaves.
                TapArea {
                    id: area

                    node: card.node
                    onClicked: {
                        if (!card.node && page.chosen)
                            page.chosen.tap();
                    }
                }
            }
        }
    }
}
