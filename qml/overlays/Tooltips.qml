pragma ComponentBehavior: Bound
import QtQuick
import Corvanta
import "../board/sight.js" as Sight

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
    // What the present places were worked out from, and what the last look found.
    property string situation
    property string seen

    // Null for an object that is not on the screen.
    function boxOf(path: string): var {
        const item = Scene.itemFor(path, Window.contentItem);
        return item ? boxOfItem(item) : null;
    }

    function boxOfItem(item: Item): var {
        return boxIn(item, 0, 0, item.width, item.height);
    }

    function boxIn(item: Item, x: real, y: real, width: real, height: real): var {
        const box = mapFromItem(item, x, y, width, height);
        return { x: Math.round(box.x), y: Math.round(box.y), width: Math.round(box.width), height: Math.round(box.height) };
    }

    // What a text's words take of its box, which may be wider or taller.
    function wordsOf(item: Item): var {
        const text = item as Text;
        if (!text)
            return boxOfItem(item);
        const roomX = text.width - text.leftPadding - text.rightPadding;
        const roomY = text.height - text.topPadding - text.bottomPadding;
        const width = Math.min(roomX, text.contentWidth);
        const height = Math.min(roomY, text.contentHeight);
        const alignX = text.horizontalAlignment;
        const alignY = text.verticalAlignment;
        const x = text.leftPadding + (alignX === Text.AlignRight ? roomX - width : alignX === Text.AlignHCenter ? (roomX - width) / 2 : 0);
        const y = text.topPadding + (alignY === Text.AlignBottom ? roomY - height : alignY === Text.AlignVCenter ? (roomY - height) / 2 : 0);
        return boxIn(item, x, y, width, height);
    }

    // A control is whatever a tap reaches, and a figure is a text with a number in it: a balance,
    // the dice, a price or an amount.
    function isKept(item: Item): bool {
        if (item as TapArea || item as InputBox || item as GameToggle || item as GameSlider)
            return true;
        return !!(item as Text || item as TextInput) && !(item as Icon) && /\d/.test(item.text);
    }

    // Items that are kept whole: the players' plates, and the status with the dice label.
    function keptParts(item: Item): var {
        if (item as PlayerPlate)
            return [item];
        if (item as TurnBanner)
            return [item.children[0]];
        if (item as StatusStrip)
            return Array.from(item.children[0].children).filter(part => part.visible);
        return null;
    }

    // In the top view, the chips on the board, which stand low.
    function chipBoxes(): var {
        const eye = Scene.node("Camera");
        if (eye.sprite !== "Top")
            return [];
        const fieldOfView = Scene.node("FieldOfView").value;
        const radius = 0.9;
        return Scene.family("Player", 1, 5).filter(chip => chip.shown).map(chip => {
            const at = chip.position;
            const corners = [];
            for (const dx of [-radius, radius]) {
                for (const dz of [-radius, radius]) {
                    for (const dy of [0, Measures.chipHeight / 2])
                        corners.push(Sight.toCanvas(eye, fieldOfView, width, height, at.plus(Qt.vector3d(dx, dy, dz))));
                }
            }
            return Sight.boxAround(corners);
        });
    }

    // What no tooltip may hide, neither with its bubble nor with its pointer: every control and
    // figure on the screen, the players' plates, the status and the turn banner, and in the top view
    // the chips. The rest of the board and the tooltips themselves are free space. The tests ask
    // the same.
    function keptBoxes(): var {
        const boxes = chipBoxes();
        const visit = item => {
            if (!item.visible || item.opacity === 0 || item === tips || item as World)
                return;
            const parts = keptParts(item);
            if (parts)
                parts.forEach(part => boxes.push(boxOfItem(part)));
            else if (item.width > 0 && item.height > 0 && isKept(item))
                boxes.push(wordsOf(item));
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
                boxes.push(wordsOf(item));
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

    // Whether two boxes are one, give or take the unit to which they are rounded.
    function sameBox(one: var, other: var): bool {
        const near = (a, b) => Math.abs(a - b) <= 1;
        return !!one && !!other && near(one.x, other.x) && near(one.y, other.y) && near(one.width, other.width) && near(one.height, other.height);
    }

    // What one tooltip must leave clear, besides the other tooltips: for the tests.
    function clearanceOf(index: int): var {
        const wish = wishOf(index);
        return wish.target ? keptBoxes().concat(wish.kept, [wish.target]) : [];
    }

    // Bubbles already on the screen keep their places; a newcomer that finds no room waits, unseen,
    // until one of them has gone.
    function arrange() {
        const wishes = nodes.map((_, index) => wishOf(index)).filter(wish => wish.target);
        const bubbleOf = wish => bubbles.itemAt(wish.index) as TooltipBubble;
        const drawn = wish => bubbleOf(wish).place !== null;
        const turnOf = wish => bubbleOf(wish).turn;
        const settled = wishes.filter(drawn).sort((one, other) => turnOf(one) - turnOf(other));
        const ordered = settled.concat(wishes.filter(wish => !drawn(wish)));
        const kept = wishes.length > 0 ? keptBoxes() : [];
        const avoided = landmarks.map(boxOf).filter(box => box);
        const screen = { width, height };
        // While the screen is still moving, the places wait for it to come to rest. A bubble whose
        // control has moved from where it points waits, unseen, with the newcomers.
        const now = JSON.stringify([ordered, kept, avoided, screen]);
        const moving = now !== seen;
        seen = now;
        for (const wish of settled) {
            if (!sameBox(wish.target, bubbleOf(wish).aim))
                bubbleOf(wish).place = null;
        }
        if (moving || now === situation)
            return;
        situation = now;
        const places = ordered.length > 0 ? BubblePlacement.arrange(ordered, settled.length, screen, kept, avoided) : [];
        nodes.forEach((tip, index) => {
            // A bubble whose control has been folded away has no place.
            if (!tip.shown)
                return;
            const bubble = bubbles.itemAt(index) as TooltipBubble;
            const wish = ordered.findIndex(wish => wish.index === index);
            bubble.place = places[wish] ?? null;
            if (bubble.place) {
                bubble.turn = bubble.place.turn;
                bubble.aim = ordered[wish].target;
            }
        });
    }

    anchors.fill: parent

    Timer {
        running: tips.nodes.some(tip => tip.shown)
        repeat: true
        interval: 30
        onTriggered: tips.arrange()
        onRunningChanged: tips.situation = tips.seen = ""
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
