import QtQuick
import Corvanta

// The printed board, which becomes a texture. It is laid out at 100 to the world unit.
Item {
    id: sheet

    width: 100 * Measures.side
    height: width

    Image {
        anchors.fill: parent
        source: "qrc:/textures/paper.jpg"
        fillMode: Image.Tile
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha("#f6e8c8", 0.55)
    }

    BoardCentre {
        anchors.fill: parent
        anchors.margins: 100 * Measures.fieldDepth
    }

    Repeater {
        model: Measures.fieldCount

        Loader {
            id: place

            required property int index
            readonly property SceneObject node: Scene.node(`Fields[${index}]`)
            readonly property bool corner: index % (Measures.fieldCount / 4) === 0

            x: (sheet.width - width) / 2 + 100 * node.position.x
            y: (sheet.height - height) / 2 + 100 * node.position.z
            width: 100 * (corner ? Measures.fieldDepth : Measures.fieldWidth)
            height: 100 * Measures.fieldDepth
            rotation: 90 * Math.floor(4 * index / Measures.fieldCount)
            sourceComponent: corner ? cornerPrint : fieldPrint

            Component {
                id: cornerPrint

                CornerPrint {
                    node: place.node
                    emoji: Theme.fieldPictures[place.index]
                }
            }

            Component {
                id: fieldPrint

                FieldPrint {
                    node: place.node
                    emoji: Theme.fieldPictures[place.index]
                }
            }
        }
    }
}
