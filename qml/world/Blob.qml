import QtQuick
import Corvanta

// A soft shadow on the board. It slides away from the lamp, spreads and pales as its owner rises.
Prop {
    required property vector3d under
    required property real radius
    readonly property real lift: Math.max(0, under.y)

    position: Qt.vector3d(under.x + 0.06 + 0.2 * lift, 0.02, under.z - 0.04 - 0.2 * lift)
    size: Qt.vector3d(1, 1, 1).times(radius * (1 + 0.15 * lift))
    tint: Qt.rgba(0, 0, 0, 1 / (1 + 0.6 * lift))
}
