import QtQuick
import Corvanta

Window {
    id: window

    width: 1280
    height: 720
    minimumWidth: Theme.minimumWidth
    minimumHeight: Theme.minimumHeight
    title: "Corvanta"
    color: Theme.night

    Binding {
        target: Theme
        property: "scale"
        value: Theme.scaleFor(window.width, window.height)
    }

    // The 3D world lies under the screen "game". It is built once, in the background while the
    // curtain hides the first game, and kept hidden between games. Built in one go with the screen
    // it took some 40 MB more at its peak, and built anew for each game it held the old world's
    // graphics memory while the new world's was taken.
    Loader {
        id: world

        readonly property bool wanted: Scene.name === "game"
        readonly property bool building: wanted && status !== Loader.Ready

        objectName: "World"
        anchors.fill: parent
        active: false
        asynchronous: true
        visible: wanted && status === Loader.Ready
        sourceComponent: World {}
        onWantedChanged: if (wanted) active = true
        Component.onCompleted: if (wanted) active = true
        onLoaded: if (wanted) lift.restart()
    }

    Loader {
        readonly property var screens: ({
                "startMenu": "menu/MenuScreen.qml",
                "game": "board/BoardScreen.qml"
            })

        anchors.fill: parent
        focus: true
        // Out of the way while the world is built, so that no frame is spent on it.
        visible: !world.building
        source: screens[Scene.name] ?? ""
    }

    Rectangle {
        id: curtain

        anchors.fill: parent
        color: Theme.night
        visible: opacity > 0

        NumberAnimation {
            id: lift

            target: curtain
            property: "opacity"
            from: 1
            to: 0
            duration: Theme.slow
        }
    }

    Connections {
        target: Scene

        function onReplaced() {
            if (world.building) {
                lift.stop();
                curtain.opacity = 1;
            } else {
                lift.restart();
            }
        }
    }

    Shortcut {
        sequences: ["Escape", "Back"]
        autoRepeat: false
        onActivated: Scene.back()
    }
}
