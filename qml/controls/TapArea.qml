import QtQuick
import Corvanta

// Makes its parent tap a scene button. The game decides whether the tap reaches it.
MouseArea {
    property SceneObject node
    readonly property bool live: enabled && (!node || node.inReach)
    // The control is drawn, but a cover would take a tap on it, or it is not on offer just now.
    readonly property bool outOfReach: enabled && node !== null && node.visible && !node.inReach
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
