import QtQuick
import Corvanta

// A pointer over the chip that must act and a ring around it. They beat a few times when they have
// moved to another chip.
QtObject {
    id: mark

    // May be null.
    required property Chip chip
    readonly property bool shown: chip !== null && chip.node.shown && !chip.out
    readonly property real zoom: chip ? chip.zoom : 1
    property real phase
    readonly property real beat: Math.abs(Math.sin(Math.PI * phase))

    readonly property Prop pointer: Prop {
        readonly property vector3d offset: Qt.vector3d(0, 0.36 + 0.3 * mark.beat, 0.4).times(mark.zoom)

        shown: mark.shown
        position: mark.chip ? mark.chip.head.plus(rotation.times(offset)) : offset
        rotation: mark.chip ? mark.chip.eye : Qt.quaternion(1, 0, 0, 0)
        size: Qt.vector3d(1, 1, 1).times(0.8 * mark.zoom ** 2)
    }
    readonly property Prop halo: Prop {
        shown: mark.shown
        position: mark.chip ? mark.chip.node.position.times(Qt.vector3d(1, 0, 1)) : Qt.vector3d(0, 0, 0)
        size: Qt.vector3d(1, 1, 1).times(mark.zoom * (1 + 0.3 * mark.beat))
        tint: mark.chip ? mark.chip.pawn.tint : "white"
    }
    readonly property Animation beating: NumberAnimation {
        target: mark
        property: "phase"
        from: 0
        to: 3
        duration: 1500
    }

    onChipChanged: beating.restart()
}
