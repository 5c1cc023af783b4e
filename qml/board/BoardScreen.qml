import QtQuick
import Corvanta

// The scene "game", bottom to top, over the 3D world that the window keeps beneath it. The world
// is drawn in pixels, so it lies under the canvas.
Item {
    UnitCanvas {
        Hud {
            id: hud

            note: upper.note
        }

        Windows {
            id: windows
        }

        TopButtons {
            id: upper

            card: windows.card
        }

        Overlays {
            middle: hud.middle
        }
    }
}
