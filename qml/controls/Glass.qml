import QtQuick
import Corvanta

// A dark panel for controls and light text.
Rectangle {
    id: glass

    // Whether it keeps taps from what lies under it.
    property bool solid: true
    // A small panel's shadow would be larger than itself, and dear without a graphics card.
    property bool shadowed: height > 60

    radius: Theme.radius
    color: Theme.glass
    border.color: Theme.glassLine
    border.width: 1
    border.pixelAligned: false

    Shadow {
        visible: glass.shadowed
    }

    MouseArea {
        anchors.fill: parent
        enabled: glass.solid
        hoverEnabled: true
    }
}
