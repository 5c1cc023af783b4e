import QtQuick
import Corvanta

// The scene "game", bottom to top. The 3D world is drawn in pixels, so it lies under the canvas.
Item {
    World {
        anchors.fill: parent
    }

    UnitCanvas {
        Hud {}
        Windows {}
        TopButtons {}
        Overlays {}
    }
}
