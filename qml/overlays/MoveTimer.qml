pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// The rating match's three lives, and the last seconds of a move.
Item {
    id: timer

    readonly property SceneObject node: Scene.node("TimerInterface")

    Glass {
        id: lives

        anchors { right: parent.right; rightMargin: Theme.gap }
        y: 60
        width: 104
        height: 36
        radius: 18
        solid: false

        Repeater {
            model: 3

            Icon {
                id: life

                required property int index
                // 0 for a whole heart, 1 once its pieces have fallen.
                property real broken

                x: 10 + 30 * index
                y: 6
                name: "favorite_border"
                color: Theme.textSoft

                Icon {
                    y: 40 * life.broken * life.broken
                    visible: timer.node.child(`Hurt[${life.index + 1}]`).shown || breaking.running
                    name: life.broken > 0 ? "heart_broken" : "favorite"
                    color: "#f0564a"
                    opacity: 1 - life.broken * life.broken
                    scale: 1 + 1.5 * Math.sqrt(life.broken)
                }

                NumberAnimation on broken {
                    id: breaking

                    running: false
                    from: 0
                    to: 1
                    duration: Theme.gameTime(2.5)
                }

                OnTrigger {
                    node: timer.node
                    name: `BreakHurt${life.index + 1}`
                    onFired: breaking.restart()
                }
            }
        }
    }

    Reveal {
        id: countdown

        anchors { horizontalCenter: lives.horizontalCenter; top: lives.bottom; topMargin: 6 }
        width: 56
        height: 56
        node: timer.node.child("TimerBackground")
        fromScale: 0.3

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.danger
            border.color: Theme.paper
            border.width: 3
        }

        Caption {
            anchors.centerIn: parent
            node: countdown.node.child("label")
            size: 28
            bold: true
            onTextChanged: beat.restart()

            NumberAnimation on scale {
                id: beat

                from: 1.4
                to: 1
                duration: Theme.normal
            }
        }
    }
}
