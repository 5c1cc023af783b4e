.pragma library

// Where bubbles stand beside the boxes that they point at. A box has x, y, width and height.

const reach = 13;  // From the box to the bubble.
const margin = 4;  // From the bubble to the screen's edge.
const corner = 20;  // From the bubble's corner to its pointer, at the least.

function clamp(value, low, high) {
    return Math.max(low, Math.min(high, value));
}

function overlap(a, b) {
    const width = Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x);
    const height = Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y);
    return Math.max(0, width) * Math.max(0, height);
}

function covered(place, boxes) {
    return boxes.reduce((sum, box) => sum + overlap(place, box), 0);
}

function cheapest(choices) {
    return choices.reduce((best, choice) => choice.cost < best.cost ? choice : best);
}

// `slide` runs from -1 to 1 along the side. `pointX` and `pointY` are on the bubble's own edge.
function placeAt(target, size, screen, side, slide) {
    const centreX = target.x + target.width / 2;
    const centreY = target.y + target.height / 2;
    const alongX = centreX - size.width / 2 + slide * (size.width / 2 - corner);
    const alongY = centreY - size.height / 2 + slide * (size.height / 2 - corner);
    const [wantedX, wantedY] = {
        above: [alongX, target.y - reach - size.height],
        below: [alongX, target.y + target.height + reach],
        left: [target.x - reach - size.width, alongY],
        right: [target.x + target.width + reach, alongY]
    }[side];
    const x = clamp(wantedX, margin, screen.width - margin - size.width);
    const y = clamp(wantedY, margin, screen.height - margin - size.height);
    return {
        x, y,
        shape: size.shape,
        width: size.width,
        height: size.height,
        pointX: { left: size.width, right: 0 }[side] ?? clamp(centreX - x, corner, size.width - corner),
        pointY: { above: size.height, below: 0 }[side] ?? clamp(centreY - y, corner, size.height - corner)
    };
}

// The place that covers least of `forbidden`, and then least of `avoided`.
function bestPlace(wish, screen, forbidden, avoided) {
    const places = [];
    for (const size of wish.sizes) {
        for (const slide of [0, -0.5, 0.5, -1, 1]) {
            for (const side of ["above", "below", "left", "right"])
                places.push(placeAt(wish.target, size, screen, side, slide));
        }
    }
    for (const place of places)
        place.cost = 100 * covered(place, forbidden) + covered(place, avoided);
    return cheapest(places);
}

// A place for each wish, which is a `target` box and the `sizes` that its bubble can take, the best
// first. The bubbles choose one after another, and each is tried as the first to choose.
function arrange(wishes, screen, avoided) {
    return cheapest(wishes.map((_, first) => {
        const forbidden = wishes.map(wish => wish.target);
        const plan = { places: [], cost: 0 };
        for (let turn = 0; turn < wishes.length; ++turn) {
            const index = (first + turn) % wishes.length;
            const place = bestPlace(wishes[index], screen, forbidden, avoided);
            forbidden.push(place);
            plan.places[index] = place;
            plan.cost += place.cost;
        }
        return plan;
    })).places;
}
