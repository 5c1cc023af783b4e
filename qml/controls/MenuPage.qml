import QtQuick
import Corvanta

// A whole page: a back button and a title over its children, kept together on a tall screen.
Item {
    id: page

    required property SceneObject back
    property string title
    property string backText: Labels.Back
    default property alias content: body.data
    // What stands in the title's row, at the right.
    property alias tools: toolRow.data
    property real maximumHeight: 560

    Item {
        anchors.centerIn: parent
        width: Math.min(page.width - 2 * Theme.gap, 900)
        height: Math.min(page.height - (page.height > 440 ? 48 : 2 * Theme.gap), page.maximumHeight)

        GameButton {
            id: backButton

            node: page.back
            icon: "arrow_back"
            text: page.backText
            textSize: Theme.small + 1
        }

        Heading {
            anchors { left: backButton.right; right: toolRow.left; leftMargin: 16; rightMargin: Theme.gap }
            height: Theme.target
            text: page.title
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
        }

        Row {
            id: toolRow

            anchors.right: parent.right
            spacing: Theme.gap
        }

        Item {
            id: body

            anchors { fill: parent; topMargin: Theme.target + Theme.gap }
        }
    }
}
