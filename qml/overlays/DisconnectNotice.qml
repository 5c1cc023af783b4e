import QtQuick
import Corvanta

// A leaver, a lost connection or the end of a rating match. Under the status; in the top view at
// the head of the middle of the board, off the Fields and the chips.
Item {
    id: panel

    // False while something more pressing needs the room.
    property bool wanted: true
    // The middle of the board in the top view; empty in the others.
    property rect middle
    readonly property bool overBoard: middle.width > 0

    anchors.fill: parent

    Reveal {
        id: notice

        // Too narrow to spare the icon a column of its own, it stands above the words.
        readonly property bool stacked: width < 300
        readonly property int iconSize: stacked ? 28 : 36

        x: panel.overBoard ? panel.middle.x : (panel.width - width) / 2
        y: panel.overBoard ? panel.middle.y : 58
        width: panel.overBoard ? panel.middle.width : 420
        height: panel.overBoard ? Math.max(76, words.y + words.height + Theme.gap) : 76
        node: Scene.node("Disconnect")
        shown: panel.wanted && node.shown
        fromY: -30

        Glass {
            anchors.fill: parent
            solid: false
            // Over the board it would darken the Fields.
            shadowed: !panel.overBoard && height > 60
            border.color: Theme.loss
            border.width: 2
        }

        Icon {
            x: notice.stacked ? (parent.width - width) / 2 : 16
            y: notice.stacked ? Theme.gap : (parent.height - height) / 2
            name: "campaign"
            size: notice.iconSize
            color: Theme.loss
        }

        Caption {
            id: words

            x: notice.stacked ? Theme.gap : 66
            y: notice.stacked ? Theme.gap + notice.iconSize + 4 : Theme.gap
            width: parent.width - x - Theme.gap
            // Over the board the words take the lines that they need, as far as the middle has room.
            height: panel.overBoard ? Math.min(full.implicitHeight, panel.middle.height - y - Theme.gap) : 76 - 2 * Theme.gap
            text: Theme.lines(notice.node.text).join("\n")
            size: notice.stacked ? Theme.body : Theme.body + 2
            bold: true
            wrapMode: Text.Wrap
            horizontalAlignment: notice.stacked ? Text.AlignHCenter : Text.AlignLeft
        }

        // The words at their full size, which `words` shrinks to the room that it has.
        Text {
            id: full

            visible: false
            width: words.width
            text: words.text
            font: words.font
            wrapMode: Text.Wrap
        }
    }
}
