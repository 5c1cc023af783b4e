pragma ComponentBehavior: Bound
import QtQuick
import Corvanta
import "placement.js" as Placement

// The first-time tooltips. They take no input, and follow their controls as those move.
Item {
    id: tips

    readonly property var shown: Array.from({ length: 26 }, (_, index) => Scene.node(`help[${index + 1}]`)).filter(tip => tip.shown)
    // What a bubble should not hide if it can stand elsewhere.
    readonly property var landmarks: [
        "MainCard", "BuyInterface", "Auction", "Repurchase", "RentInterface", "ValutBuyInterface", "Managment",
        "Turn", "End", "TradeButton", "HollidaysPay", "Stopturn",
        "StartMenu.EnterButton", "StartMenu.StartButton", "StartMenu.Entry[1].Input", "StartMenu.Entry[2].Input"
    ]

    // Null for an object that is not on the screen.
    function boxOf(path: string): var {
        const item = Scene.itemFor(path, Window.contentItem);
        return item ? mapFromItem(item, 0, 0, item.width, item.height) : null;
    }

    function arrange() {
        const showing = children.filter(child => child instanceof TooltipBubble && child.shown);
        const targets = showing.map(bubble => boxOf(bubble.node.child("Anchor").text));
        const forbidden = targets.filter(box => box);
        const avoided = landmarks.map(boxOf).filter(box => box);
        showing.forEach((bubble, index) => {
            if (!targets[index])
                return;
            bubble.place = Placement.beside(targets[index], bubble, tips, forbidden, avoided, bubble.place);
            forbidden.push(bubble.place);
        });
    }

    anchors.fill: parent
    onShownChanged: Qt.callLater(arrange)
    onWidthChanged: Qt.callLater(arrange)
    onHeightChanged: Qt.callLater(arrange)

    Timer {
        running: tips.shown.length > 0
        repeat: true
        interval: 30
        onTriggered: tips.arrange()
    }

    Repeater {
        model: 26

        TooltipBubble {
            required property int index

            node: Scene.node(`help[${index + 1}]`)
        }
    }
}
