pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// A column of a folded panel: the group's colour and picture, and a pip for each Field held, hollow
// if it is pledged. A whole group shows its Organization in place of the picture.
Rectangle {
    id: token

    required property var cells
    required property SceneObject indicator
    readonly property var held: cells.filter(cell => cell.shown)
    readonly property int field: held.length > 0 ? held[0].number : 0
    readonly property int group: Scene.node(`Fields[${field}]`).tint
    readonly property color ink: Theme.groupTextColors[group]

    radius: 6
    color: Theme.groupColors[group]
    border.color: Theme.brassLight
    border.width: indicator.shown ? 1.5 : 0

    Rectangle {
        anchors { fill: parent; margins: 2; bottomMargin: 12 }
        radius: 4
        color: Theme.paper

        Picture {
            anchors.centerIn: parent
            visible: !token.indicator.shown
            emoji: Theme.fieldPictures[token.field]
            size: 22
        }

        Icon {
            anchors.centerIn: parent
            visible: token.indicator.shown
            name: token.indicator.sprite === "Founded" ? "factory" : "domain_add"
            size: 20
            color: Theme.ink
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 3.5 }
        spacing: 1

        Repeater {
            model: 4

            Rectangle {
                id: pip

                required property int index
                readonly property SceneObject cell: token.cells[index]

                visible: cell.shown
                width: 6
                height: 6
                radius: 3
                color: cell.tint > 0 ? token.ink : "transparent"
                border.color: token.ink

                OnTrigger {
                    node: pip.cell
                    name: "Spawn"
                    onFired: arriving.restart()
                }
            }
        }
    }

    NumberAnimation {
        id: arriving

        target: token
        property: "scale"
        from: 0.2
        to: 1
        duration: Theme.gameTime(1.2)
        easing.type: Easing.OutElastic
    }
}
