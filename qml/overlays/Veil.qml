import QtQuick
import Corvanta

// Dims all that lies under it and takes its input. A tap goes to the cover `node`, if there is one.
Rectangle {
    id: veil

    property SceneObject node

    anchors.fill: parent
    color: Theme.veil

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            if (veil.node)
                veil.node.tap();
        }
    }
}
