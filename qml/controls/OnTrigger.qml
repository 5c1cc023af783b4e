import QtQuick
import Corvanta

// Hears one trigger of a scene object.
Connections {
    property SceneObject node
    property string name

    signal fired

    target: node

    function onTriggered(trigger: string) {
        if (trigger === name)
            fired();
    }
}
