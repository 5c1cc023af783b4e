import QtQuick
import Corvanta

// An honour: a medallion in the middle of engraved rings.
Item {
    id: rosette

    property alias emoji: medallion.emoji
    property real size: 120
    // From 0 to 1 it spins into place.
    property real progress: 1

    width: size
    height: size

    Engraving {
        anchors.fill: parent
        rings: [[0.28 * rosette.size, 0.4 * rosette.size], [0.41 * rosette.size, 0.49 * rosette.size]]
        opacity: 0.75
        scale: rosette.progress
        rotation: 120 * rosette.progress
    }

    Medallion {
        id: medallion

        anchors.centerIn: parent
        size: 0.62 * rosette.size
        scale: rosette.progress
    }
}
