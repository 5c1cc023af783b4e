import QtQuick
import Corvanta

// A Reveal whose one child exists only while it can be seen, so what is closed costs nothing.
Reveal {
    id: place

    default property Component content

    anchors.fill: parent
    implicitHeight: loader.implicitHeight
    fromScale: 1

    Loader {
        id: loader

        anchors.fill: parent
        active: place.visible
        sourceComponent: place.content
    }
}
