pragma ComponentBehavior: Bound
import QtQuick
import Corvanta

// The finale: the winners at the left, everybody's figures at the right, and the way out.
Veil {
    id: results

    readonly property var allRows: Scene.family("EndMenu.Result", 0, 5)
    readonly property var rows: allRows.filter(row => row.shown)
    readonly property var winners: rows.filter(row => row.sprite === "Victory")
    // Seconds since it opened.
    property real time

    // How far the step of the entrance has come that starts and lasts so many seconds.
    function step(start: real, seconds: real): real {
        return 1 - Math.pow(1 - Math.max(0, Math.min(1, (time - start) / seconds)), 3);
    }

    NumberAnimation on time {
        from: 0
        to: 2
        duration: 2000
    }

    Baize {
        anchors.centerIn: parent
        width: Math.min(results.width - 2 * Theme.gap, 860)
        height: Math.min(results.height - 2 * Theme.gap, 288 + 28 * results.rows.length)
        radius: 18
        scale: 0.9 + 0.1 * results.step(0, 0.4)

        Item {
            id: podium

            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 12 }
            width: 0.31 * parent.width

            Heading {
                width: parent.width
                height: 36
                text: Labels.ResultsTitle
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 2
                horizontalAlignment: Text.AlignHCenter
            }

            Column {
                anchors { centerIn: parent; verticalCenterOffset: 14 }
                width: parent.width
                spacing: 4

                Rosette {
                    anchors.horizontalCenter: parent.horizontalCenter
                    emoji: Theme.spritePicture("Victory")
                    size: Math.min(220, podium.height - 128 - 22 * results.winners.length)
                    progress: results.step(0.1, 0.9)
                }

                Caption {
                    width: parent.width
                    height: 24
                    text: results.winners.length > 1 ? Labels.Winners : Labels.Winner
                    bold: true
                    color: Theme.brassLight
                    opacity: results.step(0.4, 0.5)
                    font.letterSpacing: 3
                    horizontalAlignment: Text.AlignHCenter
                }

                Repeater {
                    model: results.winners

                    Row {
                        id: winner

                        required property SceneObject modelData
                        required property int index
                        readonly property bool alone: results.winners.length === 1

                        x: (podium.width - badge.width - spacing - name.contentWidth) / 2
                        spacing: Theme.gap
                        opacity: results.step(0.5 + 0.15 * index, 0.5)

                        PlayerBadge {
                            id: badge

                            anchors.verticalCenter: parent.verticalCenter
                            tint: winner.modelData.tint
                            size: winner.alone ? 38 : 28
                        }

                        Heading {
                            id: name

                            width: podium.width - badge.width - winner.spacing
                            height: winner.alone ? 56 : 30
                            text: Theme.trimmed(winner.modelData.child("ResultName").text)
                            size: winner.alone ? 30 : 20
                            color: Theme.text
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }

        ResultsTable {
            anchors { left: podium.right; right: parent.right; top: podium.top; bottom: exit.top; leftMargin: 12; rightMargin: 12; bottomMargin: 10 }
            rows: results.rows
            arrivals: results.rows.map((_, index) => results.step(0.2 + 0.12 * index, 0.4))
            counted: results.step(0.5, 1.5)
        }

        GameButton {
            id: exit

            anchors { right: parent.right; bottom: podium.bottom; rightMargin: 12 }
            width: 240
            node: Scene.node("EndMenu.EndExit")
            kind: GameButton.Primary
            icon: "home"
            text: Labels.EndExit
        }
    }
}
