pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// One padded list of a deed, set in two columns under its heading.
Column {
    id: table

    required property string heading
    required property string list
    required property real lineHeight
    readonly property var rows: parse(list)
    readonly property int size: lineHeight >= 18 ? Theme.small + 1 : Theme.small

    // A line is "label - amount unit" or "amount label"; any other continues the label above it.
    // A list of percentages opens with a sentence, which stays whole.
    function parse(padded: string): var {
        const parsed = [];
        for (const line of Theme.lines(padded)) {
            const trailing = line.match(/^(.*?) ?- ([\d/]+(?: %)?) ?(.*)$/);
            const leading = line.match(/^(\d+ %) (.*)$/);
            if (trailing)
                parsed.push({ label: trailing[1], amount: trailing[2], unit: trailing[3] });
            else if (parsed.length === 0)
                parsed.push({ label: line, amount: "", unit: "" });
            else if (leading)
                parsed.push({ label: leading[2], amount: leading[1], unit: "" });
            else
                parsed[parsed.length - 1].label += "\n" + line;
        }
        return parsed;
    }

    Item {
        width: table.width
        height: table.lineHeight

        Caption {
            anchors { bottom: parent.bottom; bottomMargin: 1 }
            text: table.heading
            size: Theme.tiny
            bold: true
            font.letterSpacing: 0.3
            color: Theme.green
        }

        Caption {
            anchors { right: parent.right; bottom: parent.bottom; bottomMargin: 1 }
            text: table.rows[0]?.unit ?? ""
            size: Theme.tiny
            color: Theme.inkSoft
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            antialiasing: true
            color: Theme.brassDark
        }
    }

    Repeater {
        model: table.rows

        Rectangle {
            id: row

            required property int index
            required property var modelData

            x: -3
            width: table.width + 6
            height: table.lineHeight + 13 * (label.lineCount - 1)
            color: index % 2 ? Qt.alpha(Theme.paperLine, 0.25) : "transparent"

            Caption {
                id: label

                anchors { left: parent.left; right: amount.left; margins: 3; verticalCenter: parent.verticalCenter }
                text: row.modelData.label
                size: table.size
                lineHeight: lineCount > 1 ? 0.85 : 1
                fontSizeMode: Text.HorizontalFit
                color: Theme.ink
            }

            Caption {
                id: amount

                anchors { right: parent.right; margins: 3; verticalCenter: parent.verticalCenter }
                text: row.modelData.amount
                size: table.size
                bold: true
                color: Theme.ink
            }
        }
    }
}
