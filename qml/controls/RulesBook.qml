pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// The rules on a sheet of paper, with a table of contents beside it.
Item {
    id: book

    // Each is its heading, then its rules.
    readonly property var sections: Labels.GameRules.split("\n\n").map(section => Theme.lines(section).map(line => line.replace(/^•\s*/, "")))
    readonly property var pictures: ["💵", "🎲", "🏠", "🏭", "🍀", "🏖️", "💥", "🚑", "💰", "👑", "⚙️", "🤝", "🏳️", "👥", "🏆"]
    // The section being read.
    property int current: 0

    function headingOf(index: int): string {
        return sections[index][0].replace(/\.$/, "");
    }

    function turnTo(index: int) {
        current = index;
        turning.to = Math.min(chapters.itemAt(index).y, sheet.contentHeight - sheet.height);
        turning.restart();
    }

    function followReader() {
        let index = 0;
        while (index + 1 < chapters.count && chapters.itemAt(index + 1).y < sheet.contentY + sheet.height / 3)
            ++index;
        current = index;
        const top = current * Theme.target;
        contents.contentY = Math.max(Math.min(contents.contentY, top), top + Theme.target + 2 * contents.padding - contents.height);
    }

    NumberAnimation {
        id: turning

        target: sheet
        property: "contentY"
        duration: Theme.slow
        easing.type: Easing.OutCubic
    }

    Glass {
        id: side

        width: 240
        height: parent.height

        ScrollPane {
            id: contents

            anchors { fill: parent; margins: 2 }
            padding: 4

            Repeater {
                model: book.sections.length

                Rectangle {
                    id: entry

                    required property int index

                    width: parent.width
                    height: Theme.target
                    radius: Theme.gap
                    color: index === book.current ? Theme.green : area.hovered ? Theme.glassLight : "transparent"
                    border.color: index === book.current ? Theme.brass : "transparent"

                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        x: Theme.gap
                        emoji: book.pictures[entry.index]
                        size: 26
                    }

                    Caption {
                        anchors { fill: parent; leftMargin: 42; rightMargin: 4 }
                        text: book.headingOf(entry.index)
                        size: Theme.small
                        bold: true
                        wrapMode: Text.WordWrap
                    }

                    TapArea {
                        id: area

                        onClicked: book.turnTo(entry.index)
                    }
                }
            }
        }
    }

    Paper {
        anchors { fill: parent; leftMargin: side.width + Theme.gap }

        ScrollPane {
            id: sheet

            anchors { fill: parent; margins: 3 }
            padding: 20
            spacing: 26
            onContentYChanged: {
                if (!turning.running)
                    book.followReader();
            }

            Repeater {
                id: chapters

                model: book.sections.length

                Column {
                    id: chapter

                    required property int index

                    width: parent.width
                    spacing: Theme.gap

                    Heading {
                        width: parent.width
                        height: 32
                        leftPadding: 40
                        text: book.headingOf(chapter.index)
                        size: Theme.large + 1
                        color: Theme.green

                        Picture {
                            emoji: book.pictures[chapter.index]
                        }
                    }

                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Theme.paperLine
                    }

                    Repeater {
                        model: book.sections[chapter.index].slice(1)

                        Caption {
                            required property string modelData

                            width: chapter.width
                            leftPadding: 18
                            text: modelData
                            size: Theme.body + 1
                            color: Theme.ink
                            fontSizeMode: Text.FixedSize
                            wrapMode: Text.WordWrap
                            lineHeight: 1.1

                            Rectangle {
                                x: 3
                                y: 8
                                width: 6
                                height: 6
                                radius: 3
                                color: Theme.brassDark
                            }
                        }
                    }
                }
            }
        }
    }
}
