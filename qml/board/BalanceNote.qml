import QtQuick
import Corvanta

// The last change of a balance, beside its owner's plate: a gain floats up, a loss sinks. Where
// the main card stands beside the plate, the note keeps above the card.
Glass {
    id: note

    readonly property SceneObject node: Scene.node("BalanceInterface")
    property bool gain: true
    // The top of that plate.
    property real level: 0
    property real drift: 0
    // The main card's box while it is shown; empty while it is away.
    property rect card
    readonly property real ceiling: card.width > 0 && x < card.x + card.width && x + width > card.x && level < card.y + card.height ? card.y - height - Theme.gap : Infinity
    // Where it stands while it is drawn, between its coming and its going; empty while it is not.
    readonly property rect place: visible ? Qt.rect(x, Math.min(level, ceiling), width, height) : Qt.rect(0, 0, 0, 0)

    objectName: node.path
    x: 174
    y: Math.min(level + (gain ? -drift : drift), ceiling)
    width: Math.max(difference.width, balance.width) + 24
    height: 40
    solid: false
    opacity: 0
    visible: opacity > 0
    color: gain ? Theme.inkGain : Theme.inkLoss
    border.color: gain ? Theme.gain : Theme.loss

    Caption {
        id: difference

        anchors.horizontalCenter: parent.horizontalCenter
        y: 1
        size: Theme.large
        bold: true
    }

    Caption {
        id: balance

        anchors.horizontalCenter: parent.horizontalCenter
        y: 22
        size: Theme.tiny
    }

    // The panel may go on to another seat while the note is still up, so the note keeps a copy.
    Connections {
        target: note.node

        function onTriggered(name: string) {
            note.gain = name === "Raise";
            const plate = Scene.itemFor(`PlayerInfo[${note.node.number}]`, note.parent.parent);
            if (!plate)
                return;
            note.level = note.parent.mapFromItem(plate, 0, 0).y;
            difference.text = Theme.trimmed(note.node.child("differentText").text);
            balance.text = Theme.trimmed(note.node.child("balanceText").text);
            showing.restart();
        }
    }

    SequentialAnimation {
        id: showing

        ParallelAnimation {
            NumberAnimation { target: note; property: "opacity"; from: 0; to: 1; duration: Theme.quick }
            NumberAnimation { target: note; property: "drift"; from: -20; to: 0; duration: Theme.slow; easing.type: Easing.OutBack }
        }
        PauseAnimation { duration: Theme.gameTime(2) }
        ParallelAnimation {
            NumberAnimation { target: note; property: "opacity"; to: 0; duration: Theme.slow }
            NumberAnimation { target: note; property: "drift"; to: 16; duration: Theme.slow; easing.type: Easing.InQuad }
        }
    }
}
