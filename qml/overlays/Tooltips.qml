pragma ComponentBehavior: Bound
import QtQuick
import Corvanta
import "placement.js" as Placement

// The first-time tooltips. They take no input, and follow their controls as those move.
Item {
    id: tips

    readonly property var nodes: Scene.family("help", 1, 26)
    // What a bubble should not hide if it can stand elsewhere.
    readonly property var landmarks: [
        "MainCard", "BuyInterface", "Auction", "Repurchase", "RentInterface", "ValutBuyInterface", "Managment",
        "Turn", "End", "TradeButton", "HollidaysPay", "Stopturn",
        "StartMenu.EnterButton", "StartMenu.StartButton", "StartMenu.Entry[1].Input", "StartMenu.Entry[2].Input",
        "StartMenu.colorButton[2]", "StartMenu.colorButton[3]", "StartMenu.colorButton[4]", "StartMenu.colorButton[5]"
    ]

    // Null for an object that is not on the screen.
    function boxOf(path: string): var {
        const item = Scene.itemFor(path, Window.contentItem);
        return item ? mapFromItem(item, 0, 0, item.width, item.height) : null;
    }

    function arrange() {
        const showing = nodes.map((_, index) => bubbles.itemAt(index)).filter(bubble => bubble.shown);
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

    Timer {
        running: tips.nodes.some(tip => tip.shown)
        repeat: true
        interval: 30
        onTriggered: tips.arrange()
    }

    Repeater {
        id: bubbles

        model: tips.nodes.length

        TooltipBubble {
            required property int index

            node: tips.nodes[index]
        }
    }
}
