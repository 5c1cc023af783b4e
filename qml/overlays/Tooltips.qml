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
        "MainCard", "RentInterface", "RentInterface.rentText", "Auction", "Repurchase",
        "BuyInterface.priceText", "BuyInterface.Buy", "Managment.redemptionText", "Managment.Return",
        "ValutBuyInterface.valutPriceText", "ValutBuyInterface.ValutBuy", "ValutBuyInterface.ValutCancel",
        "Turn", "End", "TradeButton", "HollidaysPay", "Stopturn", "MainMenuButton",
        "StartMenu.EnterButton", "StartMenu.StartButton", "StartMenu.Entry[1].Input", "StartMenu.Entry[2].Input",
        "StartMenu.colorButton[2]", "StartMenu.colorButton[3]", "StartMenu.colorButton[4]", "StartMenu.colorButton[5]",
        // Beside an offer there is no room to spare both the price and the prompt.
        ...(Scene.node("Auction").shown ? [] : ["MainCard.Prompt"])
    ]
    // What the present places were worked out from.
    property string situation

    // Null for an object that is not on the screen.
    function boxOf(path: string): var {
        const item = Scene.itemFor(path, Window.contentItem);
        if (!item)
            return null;
        const box = mapFromItem(item, 0, 0, item.width, item.height);
        return { x: box.x, y: box.y, width: box.width, height: box.height };
    }

    function wishOf(index: int): var {
        const bubble = bubbles.itemAt(index) as TooltipBubble;
        return { index, sizes: bubble.sizes(), target: bubble.shown ? boxOf(bubble.node.child("Anchor").text) : null };
    }

    function arrange() {
        const wishes = nodes.map((_, index) => wishOf(index)).filter(wish => wish.target);
        const avoided = landmarks.map(boxOf).filter(box => box);
        const screen = { width, height };
        const before = situation;
        situation = JSON.stringify([wishes, avoided, screen]);
        if (situation === before)
            return;
        const places = wishes.length > 0 ? Placement.arrange(wishes, screen, avoided) : [];
        nodes.forEach((tip, index) => {
            // A bubble whose control has been folded away has no place.
            if (tip.shown)
                bubbles.itemAt(index).place = places[wishes.findIndex(wish => wish.index === index)] ?? null;
        });
    }

    anchors.fill: parent

    Timer {
        running: tips.nodes.some(tip => tip.shown)
        repeat: true
        interval: 30
        onTriggered: tips.arrange()
        onRunningChanged: tips.situation = ""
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
