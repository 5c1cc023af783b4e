import QtQuick
import Corvanta

// The cloth inside the Fields: a gilt border, a banknote's rosette under the title, and the decks.
Image {
    id: centre

    component Diamond: Rectangle {
        anchors.centerIn: parent
        height: width
        rotation: 45
        color: Theme.brass
        antialiasing: true
    }

    component Border: Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: Theme.brass
        antialiasing: true
    }

    source: "qrc:/textures/felt.jpg"
    sourceSize.width: 512
    fillMode: Image.Tile

    Border { border.width: 104; border.color: "#48000000" }
    Border { border.width: 8 }
    Border { border.width: 7; anchors.margins: 104 }
    Border { border.width: 3; anchors.margins: 124; opacity: 0.7 }

    // Each quarter has a fan in its corner and a jewel in the middle of its side.
    Repeater {
        model: 4

        Item {
            required property int index

            anchors.fill: parent
            anchors.margins: 126
            rotation: 90 * index

            Item {
                width: 260
                height: width
                opacity: 0.7
                clip: true

                Item {
                    Ring { radius: 210; border.width: 3 }
                    Ring { radius: 192; border.width: 7 }

                    Repeater {
                        model: 5

                        Rectangle {
                            required property int index

                            width: 190
                            height: 3
                            transformOrigin: Item.Left
                            rotation: 15 * (index + 1)
                            color: Theme.brass
                            antialiasing: true
                        }
                    }

                    Ring { radius: 70; color: Theme.greenDeep; border.width: 7 }
                }
            }

            Item {
                x: parent.width / 2
                y: -10

                Diamond { width: 62; color: Theme.greenDeep; border.color: Theme.brass; border.width: 4 }
                Diamond { width: 26 }
            }
        }
    }

    Ring { radius: 640; color: "#26000000"; border.width: 7 }
    Ring { radius: 620; border.width: 3; opacity: 0.7 }

    Repeater {
        model: 48

        Item {
            required property int index

            anchors.centerIn: parent
            rotation: 7.5 * index

            Ring { radius: 190; anchors.verticalCenterOffset: 420; border.width: 2.5; opacity: 0.3 }
            Diamond { width: parent.index % 4 ? 10 : 22; anchors.verticalCenterOffset: 672; opacity: 0.8 }
        }
    }

    // A compass star, for the trade routes.
    Repeater {
        model: 2

        Diamond {
            required property int index

            width: 440
            rotation: 45 * index
            color: Theme.greenDeep
            border.color: Theme.brass
            border.width: 5
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: 1440
        height: 270
        radius: height / 2
        color: Theme.greenDeep
        border.color: Theme.brass
        border.width: 8

        Border { anchors.margins: 20; radius: height / 2; border.width: 3 }

        Repeater {
            model: [{ drop: 7, ink: "#a0000000" }, { drop: -2, ink: "#fff3cf" }, { drop: 0, ink: Theme.brass }]

            Lettering {
                required property var modelData

                anchors.centerIn: parent
                anchors.verticalCenterOffset: modelData.drop
                size: 184
                font.family: Theme.serif
                font.letterSpacing: 22
                renderTypeQuality: Text.HighRenderTypeQuality
                color: modelData.ink
                text: Labels.GameName
            }
        }
    }

    DeckPrint {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -640
        anchors.verticalCenterOffset: 640
        rotation: 45
        field: Scene.node("Fields[14]")
        color: "#2b8049"
    }

    DeckPrint {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 640
        anchors.verticalCenterOffset: -640
        rotation: 45
        field: Scene.node("Fields[3]")
        color: Theme.danger
    }
}
