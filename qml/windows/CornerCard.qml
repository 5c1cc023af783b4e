pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// The card of Start, Parking or a stop Field: a little scene, and what the Field does.
CardStock {
    id: card

    required property SceneObject node
    // A prop is [picture, x of its middle, y of its middle, size, tilt], on a stage of 150 x 188.
    readonly property var scenery: ({
            "Start": {
                note: Labels.StartNote, sky: "#2f8f6b", haze: "#d9efb0", ground: "#17503f",
                props: [["🏁", 84, 98, 104, 0], ["💵", 36, 162, 44, -12], ["🎲", 114, 160, 38, 12], ["✨", 24, 28, 26, 0]]
            },
            "Parking": {
                note: Labels.ParkingNote, sky: "#4c8fd6", haze: "#dcecf7", ground: "#4c5560", post: [102, 72],
                props: [["☁️", 28, 26, 36, 0], ["🌳", 26, 116, 52, 0], ["🅿️", 102, 72, 58, 0], ["🚙", 84, 140, 84, 0]]
            },
            "Holidays": {
                note: Labels.HolidaysNote, sky: "#35a6d8", haze: "#fdeebb", ground: "#1f86b8",
                props: [["☀️", 28, 28, 42, 0], ["⛵", 126, 124, 32, 0], ["🏝️", 70, 112, 104, 0], ["🐠", 122, 170, 22, 0]]
            },
            "Crash": {
                note: Labels.CrashNote, sky: "#a8322a", haze: "#f8c56c", ground: "#3d3a3a",
                props: [["💥", 66, 78, 104, 0], ["🚧", 30, 146, 46, -10], ["🚗", 98, 132, 80, 14]]
            },
            "Ambulance": {
                note: Labels.AmbulanceNote, sky: "#3aa6a0", haze: "#e6f6ee", ground: "#56666b",
                props: [["🏥", 68, 94, 104, 0], ["🚑", 100, 146, 70, 0], ["💊", 126, 24, 24, 0]]
            }
        })
    readonly property var scene: scenery[node.sprite] ?? scenery.Start

    Rectangle {
        id: stage

        x: 8
        y: 8
        width: 150
        height: parent.height - 16
        gradient: Gradient {
            GradientStop { position: 0; color: card.scene.sky }
            GradientStop { position: 0.8; color: card.scene.haze }
        }

        Engraving {
            anchors.fill: parent
            color: "white"
            rays: 14
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 48
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(card.scene.ground, 1.35) }
                GradientStop { position: 1; color: card.scene.ground }
            }
        }

        // A sign stands on it.
        Rectangle {
            x: (card.scene.post?.[0] ?? 0) - width / 2
            y: card.scene.post?.[1] ?? 0
            width: 5
            height: 74
            visible: y > 0
            color: card.scene.ground
        }

        Repeater {
            model: card.scene.props

            CardPicture {
                required property var modelData

                x: modelData[1] - size / 2
                y: modelData[2] - size / 2
                emoji: modelData[0]
                size: modelData[3]
                rotation: modelData[4]
            }
        }
    }

    CardWords {
        anchors { fill: parent; margins: 16; leftMargin: stage.x + stage.width + 10 }
        title: Theme.trimmed(Scene.node(`Fields[${card.node.number}]`).child("Name").text)
        text: card.scene.note
        size: Theme.body
    }
}
