pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

MenuPage {
    id: page

    readonly property SceneObject node: Scene.node("Gallery")
    readonly property SceneObject caption: node.child("Caption")
    readonly property string percent: node.child("AchivementPercent").text

    // A record of 0 has not been set.
    function record(name: string): string {
        const figure = node.child(name).text;
        return figure === "0" ? "—" : figure;
    }

    back: node.child("Back")
    title: Labels.Achievements
    tools: [
        Rectangle {
            y: 19
            width: 170
            height: 10
            radius: 5
            color: Theme.well
            border.color: Theme.glassLine

            Rectangle {
                width: parent.width * Number(page.percent) / 100
                height: parent.height
                radius: parent.radius
                color: Theme.brass
            }
        },
        Heading {
            width: 66
            height: Theme.target
            text: page.percent + " %"
            horizontalAlignment: Text.AlignRight
        }
    ]

    Glass {
        anchors { fill: parent; rightMargin: side.width + Theme.gap }

        Grid {
            id: grid

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            height: Math.min(parent.height - 2 * Theme.gap, 0.66 * width)
            columns: 8

            Repeater {
                model: 32

                Item {
                    id: cell

                    required property int index
                    readonly property SceneObject node: page.node.child(`AchiveIcon[${index + 1}]`)
                    readonly property int span: Math.min(width, height)

                    width: grid.width / 8
                    height: grid.height / 4

                    Rectangle {
                        anchors.centerIn: parent
                        width: cell.span
                        height: cell.span
                        visible: page.caption.shown && page.caption.number === cell.node.number
                        radius: Theme.gap
                        color: Theme.green
                        border.color: Theme.brass
                    }

                    Medal {
                        anchors.centerIn: parent
                        number: cell.node.number
                        unlocked: cell.node.on
                        size: cell.span - 10
                        scale: area.hovered ? 1.06 : 1
                    }

                    TapArea {
                        id: area

                        node: cell.node
                    }
                }
            }
        }
    }

    Paper {
        id: side

        anchors { right: parent.right; top: parent.top; bottom: records.top; bottomMargin: Theme.gap }
        width: 244

        Picture {
            id: trophy

            anchors.horizontalCenter: parent.horizontalCenter
            y: 0.07 * parent.height
            visible: !page.caption.shown
            emoji: Theme.spritePicture("Victory")
            size: Math.round(0.36 * parent.height)
        }

        Caption {
            anchors { fill: parent; margins: 14; topMargin: trophy.y + trophy.height }
            visible: !page.caption.shown
            text: page.node.child("AchievementTip").shown ? Theme.trimmed(Labels.AchievementTip) : Labels.GalleryNote
            size: Theme.body + 1
            color: Theme.inkSoft
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }

        Reveal {
            anchors.fill: parent
            node: page.caption

            Medal {
                id: medal

                anchors.horizontalCenter: parent.horizontalCenter
                y: trophy.y
                number: page.caption.number
                unlocked: number > 0 && page.node.child(`AchiveIcon[${number}]`).on
                size: trophy.size
            }

            Heading {
                id: name

                anchors { left: parent.left; right: parent.right; top: medal.bottom; margins: 12; topMargin: 4 }
                height: 0.21 * parent.height
                node: page.caption.child("AchivementName")
                size: Theme.large
                color: Theme.green
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }

            Caption {
                anchors { left: name.left; right: name.right; top: name.bottom; bottom: parent.bottom; bottomMargin: Theme.gap }
                node: page.caption.child("AchivementNotice")
                size: Theme.small + 1
                color: Theme.ink
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
            }
        }
    }

    Glass {
        id: records

        anchors { right: parent.right; bottom: parent.bottom }
        width: side.width
        height: 94

        Column {
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }

            Statistic {
                name: Labels.BestCapital
                value: page.record("AchivementCapital")
            }

            Statistic {
                name: Labels.FewestTurns
                value: page.record("AchivementTurns")
            }
        }
    }
}
