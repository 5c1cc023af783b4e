import QtQuick
import Corvanta

// The last change of a balance, level with its owner's plate. Beside the plate, over the board, a
// gain floats up and a loss sinks. Where the main card stands there, the note comes over the plate
// itself instead, growing from beside the badge and shrinking back there, and stays until it has
// gone: it never leaves its owner's row, so it never reads as another player's.
Glass {
    id: note

    readonly property SceneObject node: Scene.node("BalanceInterface")
    property bool gain: true
    // The owner's plate, as it stood when the note came: its top, its left edge and its width.
    property real level: 0
    property real plateLeft: 0
    property real plateWidth: 0
    // From 0 before it comes and after it has gone, to 1 while it is up.
    property real presence: 0
    property real drift: 0
    // Where it stands beside the plate.
    readonly property real beside: 174
    // Over the plate, over the name and the balance right of the badge, or further left if it is
    // too wide for that.
    readonly property real onPlate: Math.min(plateLeft + 39, plateLeft + plateWidth - width)
    // From 0 beside the plate to 1 over it.
    property real over: 0
    // The main card's box while it is shown; empty while it is away.
    property rect card
    // The card stands where the note would stand beside the plate.
    readonly property bool crowded: card.width > 0 && beside < card.x + card.width && beside + width > card.x && level < card.y + card.height && level + height + Theme.gap > card.y
    // A card just below the note stops it sinking into the card; it never lifts the note above its
    // own row.
    readonly property real ceiling: card.width > 0 && x < card.x + card.width && x + width > card.x && level + height + Theme.gap <= card.y ? card.y - height - Theme.gap : Infinity
    // Where it stands while it is drawn, between its coming and its going; empty while it is not.
    readonly property rect place: visible ? Qt.rect(x, level, width, height) : Qt.rect(0, 0, 0, 0)

    objectName: node.path
    x: beside + over * (onPlate - beside)
    // Over the plate it does not drift, which would take it onto the plates above and below.
    y: Math.min(level + (1 - over) * (gain ? -drift : drift), ceiling)
    width: Math.max(difference.width, balance.width) + 24
    height: 40
    solid: false
    // Over the plate it grows rather than fades, so that its words and the plate's never show
    // through each other.
    opacity: presence > 0 ? presence + over * (1 - presence) : 0
    scale: 1 - over * (1 - presence)
    transformOrigin: Item.Left
    visible: presence > 0
    color: gain ? Theme.inkGain : Theme.inkLoss
    border.color: gain ? Theme.gain : Theme.loss

    // A card that comes while the note is up finds it beside the plate, and it makes way. The card
    // that closes as the note comes may begin to close just after it, before the note is drawn,
    // and then the note goes straight over the plate.
    onCrowdedChanged: {
        if (!crowded || !showing.running || over === 1)
            return;
        if (presence > 0)
            makingWay.start();
        else
            over = 1;
    }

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
            const corner = note.parent.mapFromItem(plate, 0, 0);
            note.level = corner.y;
            note.plateLeft = corner.x;
            note.plateWidth = plate.width;
            difference.text = Theme.trimmed(note.node.child("differentText").text);
            balance.text = Theme.trimmed(note.node.child("balanceText").text);
            makingWay.stop();
            note.over = note.crowded ? 1 : 0;
            showing.restart();
        }
    }

    NumberAnimation { id: makingWay; target: note; property: "over"; to: 1; duration: Theme.quick; easing.type: Easing.OutCubic }

    SequentialAnimation {
        id: showing

        ParallelAnimation {
            NumberAnimation { target: note; property: "presence"; from: 0; to: 1; duration: Theme.quick }
            NumberAnimation { target: note; property: "drift"; from: -20; to: 0; duration: Theme.slow; easing.type: Easing.OutBack }
        }
        PauseAnimation { duration: Theme.gameTime(2) }
        ParallelAnimation {
            NumberAnimation { target: note; property: "presence"; to: 0; duration: Theme.slow }
            NumberAnimation { target: note; property: "drift"; to: 16; duration: Theme.slow; easing.type: Easing.InQuad }
        }
    }
}
