import QtQuick
import Corvanta

// Brings its children in and out with its `node`, or with `shown`. They take no input on their way
// out. The trigger "Appear" plays the entrance again.
Item {
    id: reveal

    property SceneObject node
    property bool shown: node ? node.shown : true
    // Where it comes from: an offset and a scale.
    property real fromX: 0
    property real fromY: 0
    property real fromScale: 0.92
    // 0 while away, 1 once in place.
    property real progress: shown ? 1 : 0

    objectName: node ? node.path : ""
    visible: shown || progress > 0
    enabled: shown
    opacity: progress * replay.progress
    scale: fromScale + (1 - fromScale) * opacity
    transform: Translate {
        x: reveal.fromX * (1 - reveal.opacity)
        y: reveal.fromY * (1 - reveal.opacity)
    }

    Behavior on progress {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.OutCubic
        }
    }

    NumberAnimation {
        id: replay

        property real progress: 1

        target: replay
        property: "progress"
        from: 0
        to: 1
        duration: Theme.normal
        easing.type: Easing.OutCubic
    }

    OnTrigger {
        node: reveal.node
        name: "Appear"
        onFired: replay.restart()
    }
}
