pragma ComponentBehavior: Bound
import QtQuick
import Corvanta
import "placement.js" as Placement

// The first-time tooltips. They take no input, and follow their controls as those move.
Item {
    id: tips

    readonly property var nodes: Scene.family("help", 1, 26)
    // What a bubble should rather not hide either.
    readonly property var landmarks: [
        "MainCard", "RentInterface", "RentInterface.rentText", "Auction", "Repurchase",
        "BuyInterface.priceText", "BuyInterface.Buy", "Managment.redemptionText", "Managment.Return",
        "ValutBuyInterface.valutPriceText", "ValutBuyInterface.ValutBuy", "ValutBuyInterface.ValutCancel",
        "Turn", "End", "TradeButton", "HollidaysPay", "Stopturn", "MainMenuButton",
        "StartMenu.EnterButton", "StartMenu.StartButton", "StartMenu.Entry[1].Input", "StartMenu.Entry[2].Input",
        "StartMenu.colorButton[2]", "StartMenu.colorButton[3]", "StartMenu.colorButton[4]", "StartMenu.colorButton[5]",
        "MainCard.Prompt"
    ]
    // What the present places were worked out from.
    property string situation

    // Null for an object that is not on the screen.
    function boxOf(path: string): var {
        const item = Scene.itemFor(path, Window.contentItem);
        return item ? boxOfItem(item) : null;
    }

    function boxOfItem(item: Item): var {
        const box = mapFromItem(item, 0, 0, item.width, item.height);
        return { x: Math.round(box.x), y: Math.round(box.y), width: Math.round(box.width), height: Math.round(box.height) };
    }

    // A control stands for a scene object, and a figure is a text with a number in it: a balance,
    // the dice, a price or an amount.
    function isKept(item: Item): bool {
        const control = item as MouseArea || item as InputBox || item as GameToggle || item as GameSlider;
        if (control && item.objectName !== "")
            return true;
        return !!(item as Text || item as TextInput) && !(item as Icon) && /\d/.test(item.text);
    }

    // What no bubble may hide: every control and figure on the screen, and the turn banner. The
    // board and the bubbles themselves are free space.
    function keptBoxes(): var {
        const boxes = [];
        const visit = item => {
            if (!item.visible || item.opacity === 0 || item === tips || item as World)
                return;
            if (item as TurnBanner)
                boxes.push(boxOfItem(item.children[0]));
            else if (item.width > 0 && item.height > 0 && isKept(item))
                boxes.push(boxOfItem(item));
            for (let child = 0; child < item.children.length; ++child)
                visit(item.children[child]);
        };
        visit(Window.contentItem);
        return boxes;
    }

    // The words of the window that holds a bubble's control, which the bubble explains.
    function explainedBoxes(path: string): var {
        let window = Scene.itemFor(path, Window.contentItem);
        while (window && !(window as Glass))
            window = window.parent;
        const boxes = [];
        const visit = item => {
            if (!item.visible || item.opacity === 0)
                return;
            // An icon is a picture.
            if ((item as Text || item as TextInput) && !(item as Icon) && item.text !== "")
                boxes.push(boxOfItem(item));
            for (let child = 0; child < item.children.length; ++child)
                visit(item.children[child]);
        };
        if (window)
            visit(window);
        return boxes;
    }

    function wishOf(index: int): var {
        const bubble = bubbles.itemAt(index) as TooltipBubble;
        const anchor = bubble.node.child("Anchor").text;
        const target = bubble.shown ? boxOf(anchor) : null;
        return { index, sizes: bubble.sizes(), target, kept: target ? explainedBoxes(anchor) : [] };
    }

    function arrange() {
        const wishes = nodes.map((_, index) => wishOf(index)).filter(wish => wish.target);
        const kept = wishes.length > 0 ? keptBoxes() : [];
        const avoided = landmarks.map(boxOf).filter(box => box);
        const screen = { width, height };
        const before = situation;
        situation = JSON.stringify([wishes, kept, avoided, screen]);
        if (situation === before)
            return;
        const places = wishes.length > 0 ? Placement.arrange(wishes, screen, kept, avoided) : [];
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
