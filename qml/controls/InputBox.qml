import QtQuick
import Corvanta

// A scene input field. It always shows the game's text, whatever was typed.
Rectangle {
    id: box

    required property SceneObject node
    property string placeholder

    objectName: node.path
    visible: node.shown
    implicitWidth: 200
    implicitHeight: Theme.target
    radius: Theme.gap
    opacity: node.visible && !node.inReach ? Theme.outOfReach : 1
    color: node.interactable ? "#fffdf6" : Theme.paperShade
    border.color: input.activeFocus ? Theme.brassDark : Theme.paperLine
    border.width: input.activeFocus ? 2 : 1

    Caption {
        anchors { fill: parent; leftMargin: input.leftPadding; rightMargin: input.rightPadding }
        visible: !input.activeFocus || input.displayText === ""
        text: input.displayText || box.placeholder
        size: input.font.pixelSize
        minimumPixelSize: Theme.small
        color: input.displayText ? Theme.ink : Theme.inkSoft
        font.italic: !input.displayText
    }

    TextInput {
        id: input

        anchors.fill: parent
        leftPadding: 12
        rightPadding: 12
        clip: true
        // At rest the caption stands in, since it can elide.
        opacity: activeFocus ? 1 : 0
        enabled: box.node.inReach
        text: box.node.text
        color: Theme.ink
        selectionColor: Theme.brass
        selectedTextColor: Theme.ink
        selectByMouse: true
        activeFocusOnTab: true
        font.family: Theme.sans
        font.pixelSize: Theme.body + 2
        verticalAlignment: TextInput.AlignVCenter
        onAccepted: focus = false
        onTextEdited: {
            box.node.type(text);
            if (text !== box.node.text)
                text = Qt.binding(() => box.node.text);
        }
    }
}
