import QtQuick
import Corvanta

// A Field along a side.
FieldPlace {
    id: field

    readonly property bool firm: node.tint > 0
    readonly property var accents: ({ "Chance": "#2f9150", "Penalty": "#c5402f", "Taxi": "#f0b400", "Ambulance": "#3f93c4" })
    readonly property color accent: firm ? Theme.groupColors[node.tint] : accents[node.sprite] ?? Theme.ink

    width: 100 * Measures.fieldWidth
    color: Qt.alpha(accent, firm ? 0.05 : 0.2)

    Rectangle {
        visible: field.firm
        width: parent.width
        height: 62
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(field.accent, 1.12) }
            GradientStop { position: 1; color: Qt.lighter(field.accent, 1.06) }
        }

        Rectangle {
            anchors.top: parent.bottom
            width: parent.width
            height: 3
            color: Theme.ink
            antialiasing: true
        }
    }

    // The Fields that nobody can own are framed like cards instead.
    Rectangle {
        visible: !field.firm
        anchors.fill: parent
        anchors.margins: 9
        radius: 14
        color: "transparent"
        border.color: field.accent
        border.width: 3
    }

    Lettering {
        x: field.firm ? 9 : 14
        y: field.firm ? 66 : 28
        width: parent.width - 2 * x
        height: field.firm ? 62 : 78
        size: 36
        text: field.name
    }

    Item {
        x: parent.width / 2
        y: field.firm ? 177 : 170

        Ring {
            radius: field.firm ? 52 : 58
            color: field.firm ? Qt.alpha(field.accent, 0.2) : "#b0ffffff"
            border.width: 0
        }

        Picture {
            anchors.centerIn: parent
            emoji: field.emoji
            size: 92
            density: 1
        }
    }

    Lettering {
        y: 226
        width: parent.width
        height: field.firm ? 62 : 52
        size: 46
        font.family: Theme.serif
        color: field.firm ? Theme.ink : field.accent
        text: field.firm ? field.node.number : "• • •"
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -1.5
        color: "transparent"
        border.color: Theme.ink
        border.width: 3
        antialiasing: true
    }
}
