import QtQuick
import QtQuick3D
import Corvanta

// A player's chip: a turned pawn under the emblem of his colour, which always faces the eye.
QtObject {
    id: chip

    required property int seat
    required property quaternion eye
    // Distant views enlarge the chips.
    required property real zoom
    // From above they are kept low, or their heads would lean over the neighbouring Fields.
    required property real stature
    readonly property SceneObject node: Scene.node(`Player[${seat}]`)
    readonly property int tint: node.tint

    // Above 1 it is stretched, below 1 squashed.
    property real stretch: 1
    // The chip of a player who is out topples over, and stays lying.
    property bool surrendered: false
    readonly property bool out: surrendered || tint === 0
    property real fall: out ? 1 : 0
    readonly property real size: zoom * (1 - 0.25 * fall)
    readonly property quaternion lean: node.rotation.times(Quaternion.fromEulerAngles(-98 * fall, 65, 0))
    readonly property vector3d foot: node.position.plus(Qt.vector3d(0, 0.35 * size * Math.sin(fall * Math.PI / 2), 0))
    readonly property vector3d head: foot.plus(lean.times(Qt.vector3d(0, (Measures.chipHeight - 0.12) * stature * stretch * size, 0)))

    readonly property Prop pawn: Prop {
        shown: chip.node.shown
        position: chip.foot
        rotation: chip.lean
        size: Qt.vector3d(1 / Math.sqrt(chip.stretch), chip.stature * chip.stretch, 1 / Math.sqrt(chip.stretch)).times(chip.size)
        tint: Theme.playerColors[chip.tint]
    }
    readonly property Prop emblem: Prop {
        shown: chip.node.shown
        position: chip.head
        rotation: chip.eye
        size: Qt.vector3d(0.32, 0.32, 0.32).times(chip.size)
        tint: Qt.lighter(chip.pawn.tint, 1.2)
    }
    readonly property Prop shadow: Blob {
        shown: chip.node.shown
        under: chip.node.position
        radius: 0.62 * chip.size
    }

    readonly property OnTrigger step: OnTrigger {
        node: chip.node
        name: "Step"
        onFired: chip.hop.restart()
    }
    // It crouches while it waits on the Field, and stretches as it leaps.
    readonly property Animation hop: SequentialAnimation {
        NumberAnimation { target: chip; property: "stretch"; to: 0.78; duration: Theme.gameTime(0.16); easing.type: Easing.OutQuad }
        NumberAnimation { target: chip; property: "stretch"; to: 1.14; duration: Theme.gameTime(0.16); easing.type: Easing.InOutQuad }
        NumberAnimation { target: chip; property: "stretch"; to: 1; duration: Theme.gameTime(0.25); easing.type: Easing.InOutQuad }
    }

    readonly property OnTrigger gameOver: OnTrigger {
        node: chip.node
        name: "GameOver"
        onFired: chip.surrendered = true
    }
    readonly property Connections newGame: Connections {
        target: Scene

        function onReplaced() {
            chip.surrendered = false;
        }
    }

    Behavior on fall {
        enabled: chip.pawn.growth === 1 && Scene.name === "game"

        NumberAnimation {
            duration: Theme.gameTime(2)
            easing.type: Easing.OutBounce
        }
    }
}
