import QtQuick
import Corvanta

// Makes its parent tap a scene button. The game decides whether the tap reaches it.
MouseArea {
    property SceneObject node
    readonly property bool live: enabled && (!node || node.inReach)
    readonly property bool hovered: live && containsMouse
    readonly property bool down: live && containsPress

    objectName: node ? node.path : ""
    anchors.fill: parent
    hoverEnabled: true
    cursorShape: live ? Qt.PointingHandCursor : Qt.ArrowCursor
    onClicked: {
        if (node)
            node.tap();
    }
}
