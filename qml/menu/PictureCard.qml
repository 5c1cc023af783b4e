import QtQuick
import Corvanta

// A board style's picture on a paper mount, with room for words under it.
Paper {
    id: card

    // A `sprite` of the board's Style.
    property string look
    property real captionHeight
    property bool locked: false
    property bool lit: false
    readonly property alias picture: image

    radius: Theme.gap
    color: locked ? Theme.paperShade : Theme.paper
    border.color: lit ? Theme.brass : Theme.paperLine
    border.width: lit ? 3 : 1

    Image {
        id: image

        anchors { fill: parent; margins: 5; bottomMargin: card.captionHeight }
        source: `qrc:/covers/${card.look}.jpg`
        fillMode: Image.PreserveAspectCrop
        mipmap: true

        Rectangle {
            anchors.fill: parent
            visible: card.locked
            color: Qt.alpha(Theme.night, 0.5)
        }
    }
}
