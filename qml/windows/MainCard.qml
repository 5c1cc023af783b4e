import QtQuick
import Corvanta

// The large card: whichever side is up, and its openings, flips and closings.
Item {
    id: card

    readonly property SceneObject node: Scene.node("MainCard")
    readonly property Component side: {
        switch (node.sprite) {
        case "":
            return null;
        case "Paper":
            return node.tint ? face : pledge;
        case "Chance":
        case "Penalty":
            return cover;
        case "ChanceBack":
        case "PenaltyBack":
            return drawn;
        default:
            return corner;
        }
    }

    function rest() {
        for (const animation of [opening, flipping, closing])
            animation.stop();
        sheet.away = 0;
        spin.angle = 0;
    }

    // `path` says where the card comes from or goes to.
    function travel(animation: Animation, path: var) {
        rest();
        sheet.path = path;
        animation.start();
    }

    // The card stands on its edge after so many game seconds, when its other side is painted.
    function turn(seconds: real) {
        rest();
        toEdge.duration = Theme.gameTime(seconds);
        flipping.start();
    }

    objectName: node.path
    visible: node.shown || closing.running
    enabled: node.shown

    Item {
        id: sheet

        // 0 in place, 1 at the far end of its path.
        property real away: 0
        property var path: ({ x: 0, y: 0, tilt: 0, scale: 1 })

        x: away * path.x
        y: away * path.y
        width: card.width
        height: card.height
        rotation: away * path.tilt
        scale: 1 + away * (path.scale - 1) - (area.down ? 0.015 : 0)
        opacity: Math.min(1, 3 * (1 - away))
        transform: Rotation {
            id: spin

            origin { x: sheet.width / 2; y: sheet.height / 2 }
            axis { x: 0; y: 1; z: 0 }
        }

        Loader {
            anchors.fill: parent
            sourceComponent: card.side
        }
    }

    TapArea {
        id: area

        node: card.node
    }

    Component {
        id: face

        TitleDeed { node: Scene.node("MainCard") }
    }

    Component {
        id: pledge

        PledgeSide { node: Scene.node("MainCard") }
    }

    Component {
        id: corner

        CornerCard { node: Scene.node("MainCard") }
    }

    Component {
        id: cover

        DeckCover { node: Scene.node("MainCard") }
    }

    Component {
        id: drawn

        DrawnCard { node: Scene.node("MainCard") }
    }

    NumberAnimation { id: opening; target: sheet; property: "away"; from: 1; to: 0; duration: Theme.gameTime(0.8); easing { type: Easing.OutBack; overshoot: 1 } }
    // It lifts only a little before it goes, so that it keeps clear of a note that has come above it.
    NumberAnimation { id: closing; target: sheet; property: "away"; from: 0; to: 1; duration: Theme.gameTime(0.6); easing { type: Easing.InBack; overshoot: 0.6 } }

    SequentialAnimation {
        id: flipping

        paused: running && Scene.timeScale === 0

        NumberAnimation { id: toEdge; target: spin; property: "angle"; from: 0; to: 90; easing.type: Easing.InSine }
        NumberAnimation { target: spin; property: "angle"; from: -90; to: 0; duration: Theme.gameTime(0.35); easing.type: Easing.OutSine }
    }

    Connections {
        target: card.node

        function onTriggered(name: string) {
            switch (name) {
            case "MainCardOpen":
                return card.travel(opening, { x: 60, y: 150, tilt: 14, scale: 0.2 });
            case "MainCardClose":
                return card.travel(closing, { x: 0, y: 190, tilt: -10, scale: 0.2 });
            case "CornerCardOpen":
                return card.travel(opening, { x: 0, y: 0, tilt: -8, scale: 0.1 });
            case "CornerCardClose":
                return card.travel(closing, { x: 0, y: 0, tilt: 8, scale: 0.1 });
            case "ChanceCardOpen":
                return card.travel(opening, { x: -280, y: -60, tilt: -50, scale: 0.4 });
            case "ChanceCardClose":
                return card.travel(closing, { x: 300, y: -60, tilt: 40, scale: 0.4 });
            case "MainCardRevers":
                return card.turn(0.35);
            case "ChanceCardRevers":
                return card.turn(0.5);
            }
        }
    }

    Connections {
        target: Scene

        function onReplaced() {
            card.rest();
        }
    }
}
