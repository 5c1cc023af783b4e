import QtQuick
import Corvanta

// The game hides a die the moment it has read it; here it lies a little longer, to be seen.
QtObject {
    id: die

    required property int number
    readonly property SceneObject node: Scene.node(`Die[${number}]`)
    readonly property bool thrown: node.shown
    property bool lingering: false

    readonly property Prop cube: Prop {
        shown: die.lingering
        position: die.node.position
        rotation: die.node.rotation
    }
    readonly property Prop shadow: Blob {
        shown: die.lingering
        under: die.node.position.minus(Qt.vector3d(0, 0.4, 0))
        radius: 1.2
    }
    readonly property Timer linger: Timer {
        interval: 1100
        running: die.lingering && !die.thrown
        onTriggered: die.lingering = false
    }

    onThrownChanged: lingering = lingering || thrown
}
