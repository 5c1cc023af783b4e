import QtQuick
import Corvanta

// A sheet of card for text in ink.
Glass {
    id: sheet

    color: Theme.paper
    border.color: Theme.paperLine

    Image {
        anchors.fill: parent
        anchors.margins: Math.max(1, 0.3 * sheet.radius)
        source: "qrc:/textures/paper.jpg"
        fillMode: Image.Tile
        opacity: 0.35
    }
}
