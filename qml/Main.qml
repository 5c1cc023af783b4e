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

    // The 3D world lies under the screen "game". It is built with the first game and kept for
    // the next, hidden in between: a world built anew holds its graphics memory while the old
    // world's is still being given back, which would double the largest share of it.
    Loader {
        anchors.fill: parent
        active: false
        visible: Scene.name === "game"
        sourceComponent: World {}
        onVisibleChanged: if (visible) active = true
        Component.onCompleted: if (visible) active = true
    }

    Loader {
        readonly property var screens: ({
                "startMenu": "menu/MenuScreen.qml",
                "game": "board/BoardScreen.qml"
            })

        anchors.fill: parent
        focus: true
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
            lift.restart();
        }
    }

    Shortcut {
        sequences: ["Escape", "Back"]
        autoRepeat: false
        onActivated: Scene.back()
    }
}
