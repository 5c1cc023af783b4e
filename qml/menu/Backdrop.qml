import QtQuick
import Corvanta

// A game in full swing, behind every page. Felt lies over it unless it is `clear`.
Item {
    id: backdrop

    property bool clear: false

    Image {
        anchors.fill: parent
        source: Scene.node("Title.Language").sprite === "Ru" ? "qrc:/covers/title-ru.jpg" : "qrc:/covers/title-en.jpg"
        mipmap: true
        fillMode: Image.PreserveAspectCrop
        visible: felt.opacity < 1

        NumberAnimation on scale {
            id: approach

            from: 1.12
            to: 1
            duration: 1600
            easing.type: Easing.OutCubic
        }

        OnTrigger {
            node: Scene.node("Title")
            name: "Open"
            onFired: approach.restart()
        }
    }

    Image {
        id: felt

        anchors.fill: parent
        source: "qrc:/textures/felt.jpg"
        fillMode: Image.Tile
        opacity: backdrop.clear ? 0 : 1

        Behavior on opacity {
            NumberAnimation { duration: Theme.slow }
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.night, 0.7) }
                GradientStop { position: 0.45; color: Qt.alpha(Theme.night, 0.05) }
                GradientStop { position: 1; color: Qt.alpha(Theme.night, 0.55) }
            }
        }
    }
}
