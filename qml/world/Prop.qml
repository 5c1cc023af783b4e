import QtQuick
import QtQuick3D
import Corvanta

// One copy of a model in a Crowd. It springs up when it is shown, and shrinks away when hidden.
InstanceListEntry {
    property bool shown: true
    property vector3d size: Qt.vector3d(1, 1, 1)
    // Unlike `color`, this reaches only the parts of the model that ask for it.
    property color tint: "white"
    property real growth: shown ? 1 : 0
    readonly property bool present: growth > 0

    scale: size.times(growth)
    customData: Qt.vector4d(tint.r, tint.g, tint.b, tint.a)

    // The world outlives a game, and the next game's props stand at once as it opens.
    Behavior on growth {
        id: spring

        enabled: Scene.name === "game"

        NumberAnimation {
            duration: 380
            easing.type: spring.targetValue > 0 ? Easing.OutBack : Easing.InQuad
        }
    }
}
