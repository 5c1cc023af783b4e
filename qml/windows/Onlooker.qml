import QtQuick
import Corvanta

// Whether the player at this screen only watches, while a computer or another device acts.
QtObject {
    readonly property bool computer: Scene.node("GlobalText").shown
    readonly property bool watching: computer || Scene.node("OnlineText").shown
}
