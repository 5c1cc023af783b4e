import QtQuick
import Corvanta

// The one button: an icon, a text or both. With a `node` it is shown with that scene button and
// taps it; `clicked` serves what is the view's own business.
Item {
    id: button

    enum Kind { Glass, Primary, Danger }

    property SceneObject node
    property int kind: GameButton.Glass
    property string icon
    property string emoji
    property string text
    property int textSize: Theme.body + 1
    property int iconSize: 22
    property real radius: Theme.radius
    // Puts the icon above the text.
    property bool stacked: false
    // Kept free under a stacked text, for a child.
    property real footroom: 0
    // Marks the chosen one of several.
    property bool selected: false
    // Pulses as it comes within reach: this is what to tap next.
    property bool attention: false
    property color fill: [Theme.glassLight, Theme.brass, Theme.danger][kind]
    property color textColor: kind === GameButton.Primary ? Theme.ink : Theme.text
    // The game has had nothing to do for a tap on it.
    property bool refused: false
    // Full while a tap would reach the button, and eased down to Theme.outOfReach while it would not.
    property real presence: area.outOfReach ? Theme.outOfReach : 1
    readonly property real padding: stacked ? 6 : 14
    readonly property real symbolSize: icon || emoji ? iconSize : 0
    readonly property real symbolRoom: symbolSize && text ? symbolSize + (stacked ? 0 : 6) : symbolSize

    signal clicked

    objectName: node ? node.path : ""
    visible: !node || node.shown
    opacity: presence
    implicitWidth: text ? Math.max(Theme.target, Math.ceil(natural.advanceWidth) + 2 + 2 * padding + (stacked ? 0 : symbolRoom)) : Theme.target
    implicitHeight: Theme.target
    Accessible.role: Accessible.Button
    Accessible.name: text
    transform: Translate {
        id: shake

        property real rest

        x: 7 * rest * Math.sin(20 * rest)
    }

    // A button that appears out of reach is dimmed from its first frame: its visibility and its
    // reach arrive in the same step, in either order, and only a change of reach while it is drawn
    // is eased.
    Binding {
        target: easing
        property: "enabled"
        value: button.visible
        delayed: true
    }

    Behavior on presence {
        id: easing

        enabled: false

        NumberAnimation { duration: Theme.slow }
    }

    TextMetrics {
        id: natural

        font: caption.font
        text: button.text
    }

    Pulse {
        active: button.attention && area.live
        radius: button.radius
    }

    Rectangle {
        id: face

        property real push: 0
        readonly property color lit: Qt.lighter(button.fill, area.down ? 0.9 : area.hovered ? 1.12 : 1)

        anchors.fill: parent
        radius: button.radius
        scale: 1 - 0.1 * push - (area.down ? 0.03 : 0)
        border.width: button.selected ? 2 : 1
        border.pixelAligned: false
        border.color: button.selected || button.kind === GameButton.Primary ? Theme.brassLight : Theme.glassLine
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(face.lit, 1.12 + 0.3 * face.push) }
            GradientStop { position: 1; color: Qt.darker(face.lit, 1.14) }
        }

        Shadow {
            visible: button.kind === GameButton.Primary
            depth: 2
            opacity: 0.6
        }

        Item {
            id: symbol

            x: (parent.width - (button.stacked || !button.text ? width : button.symbolRoom + caption.contentWidth)) / 2
            y: (parent.height - button.footroom - (button.stacked && button.text ? height + caption.contentHeight : height)) / 2
            width: button.symbolSize
            height: button.symbolSize

            Icon {
                name: button.icon
                size: button.iconSize
                color: button.textColor
            }

            Picture {
                emoji: button.emoji
                size: button.iconSize
            }
        }

        Caption {
            id: caption

            x: button.stacked ? button.padding : symbol.x + button.symbolRoom - (width - contentWidth) / 2
            y: button.stacked ? symbol.y + button.symbolRoom - (height - contentHeight) / 2 : 2
            width: parent.width - (button.stacked ? 2 * button.padding : button.padding + button.symbolRoom)
            height: parent.height - 4 - (button.stacked ? button.symbolRoom : 0)
            text: button.text
            size: button.textSize
            bold: true
            color: button.textColor
            wrapMode: button.text.includes(" ") ? Text.WordWrap : Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    // However small the button is drawn, a finger has a whole target.
    TapArea {
        id: area

        node: button.node
        anchors.fill: undefined
        anchors.centerIn: parent
        width: Math.max(parent.width, Theme.target)
        height: Math.max(parent.height, Theme.target)
        onClicked: button.clicked()
    }

    OnTrigger {
        node: button.node
        name: "pushButton"
        onFired: pushing.restart()
    }

    OnTrigger {
        node: button.node
        name: "Refused"
        onFired: {
            button.refused = true;
            shaking.restart();
        }
    }

    NumberAnimation { id: shaking; target: shake; property: "rest"; from: 1; to: 0; duration: Theme.slow }

    SequentialAnimation {
        id: pushing

        NumberAnimation { target: face; property: "push"; to: 1; duration: Theme.gameTime(0.15) }
        NumberAnimation { target: face; property: "push"; to: 0; duration: Theme.gameTime(0.5); easing.type: Easing.OutBack }
    }
}
