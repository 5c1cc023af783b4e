.pragma library

// Where bubbles stand near the boxes that they point at. A box has x, y, width and height.

const reach = 13;  // From the box to the bubble, where there is room.
const farthest = 170;  // From the box to the bubble, where there is not.
const margin = 4;  // From the bubble to the screen's edge.
const corner = 20;  // From the bubble's corner to its pointer, at the least.
const spacing = 16;  // Between the places tried further afield.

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

// The two boxes' distance along each axis; 0 where they overlap on it.
function apart(a, b) {
    return {
        x: Math.max(0, b.x - a.x - a.width, a.x - b.x - b.width),
        y: Math.max(0, b.y - a.y - a.height, a.y - b.y - b.height)
    };
}

// The pointer runs from `base`, on the bubble's own edge, to `tip`, just short of the target.
function pointer(place, target) {
    const gap = apart(place, target);
    const across = gap.x >= gap.y ? "x" : "y";
    const centreX = place.x + place.width / 2;
    const centreY = place.y + place.height / 2;
    // Along the target's side the tip keeps off its corners.
    const insetX = across === "x" ? 0 : Math.min(8, target.width / 2);
    const insetY = across === "y" ? 0 : Math.min(8, target.height / 2);
    let tipX = clamp(centreX, target.x + insetX, target.x + target.width - insetX);
    let tipY = clamp(centreY, target.y + insetY, target.y + target.height - insetY);
    let baseX = clamp(tipX, place.x + corner, place.x + place.width - corner);
    let baseY = clamp(tipY, place.y + corner, place.y + place.height - corner);
    if (across === "x")
        baseX = tipX < place.x ? place.x : place.x + place.width;
    else
        baseY = tipY < place.y ? place.y : place.y + place.height;
    // The tip stops a little short of the target, so as not to hide its edge.
    const length = Math.hypot(tipX - baseX, tipY - baseY);
    const short = length > 0 ? Math.min(3, length / 2) / length : 0;
    tipX -= short * (tipX - baseX);
    tipY -= short * (tipY - baseY);
    return { baseX, baseY, tipX, tipY };
}

// What the pointer covers of the boxes, as a row of small squares.
function crossed(ray, boxes) {
    const length = Math.hypot(ray.tipX - ray.baseX, ray.tipY - ray.baseY);
    let sum = 0;
    for (let along = 4; along < length - 4; along += 6) {
        const x = ray.baseX + (ray.tipX - ray.baseX) * along / length;
        const y = ray.baseY + (ray.tipY - ray.baseY) * along / length;
        sum += covered({ x: x - 3, y: y - 3, width: 6, height: 6 }, boxes);
    }
    return sum;
}

// Right beside the target. `slide` runs from -1 to 1 along the side.
function besides(target, size) {
    const spots = [];
    const centreX = target.x + target.width / 2;
    const centreY = target.y + target.height / 2;
    for (const slide of [0, -0.5, 0.5, -1, 1]) {
        const alongX = centreX - size.width / 2 + slide * (size.width / 2 - corner);
        const alongY = centreY - size.height / 2 + slide * (size.height / 2 - corner);
        spots.push([alongX, target.y - reach - size.height], [alongX, target.y + target.height + reach],
                   [target.x - reach - size.width, alongY], [target.x + target.width + reach, alongY]);
    }
    return spots;
}

// Whether the rectangle meets any of the boxes.
function meets(x, y, width, height, boxes) {
    for (const box of boxes) {
        if (x < box.x + box.width && box.x < x + width && y < box.y + box.height && box.y < y + height)
            return true;
    }
    return false;
}

// The place that covers nothing of `forbidden` if it can, then least of `avoided`, and then stands
// nearest its target. Only where there is no room beside the target does it look further afield,
// coarsely and then finely round the best so far.
function bestPlace(wish, screen, forbidden, avoided) {
    const target = wish.target;
    const kept = forbidden.concat(wish.kept ?? []);
    let best = null;
    let bestCost = Infinity;
    const consider = (size, spotX, spotY, onlyClear) => {
        const x = clamp(spotX, margin, screen.width - margin - size.width);
        const y = clamp(spotY, margin, screen.height - margin - size.height);
        const gapX = Math.max(0, target.x - x - size.width, x - target.x - target.width);
        const gapY = Math.max(0, target.y - y - size.height, y - target.y - target.height);
        const distance = Math.sqrt(gapX * gapX + gapY * gapY);
        if (distance > farthest)
            return;
        let cost = 4 * Math.abs(distance - reach) + (size.shape === 0 ? 0 : 20);
        if (cost >= bestCost || onlyClear && meets(x, y, size.width, size.height, kept))
            return;
        const place = { x, y, shape: size.shape, width: size.width, height: size.height, size };
        cost += 10000 * covered(place, kept) + 10 * covered(place, avoided);
        if (cost >= bestCost)
            return;
        const ray = pointer(place, target);
        cost += 1000 * crossed(ray, kept) + crossed(ray, avoided);
        if (cost < bestCost) {
            bestCost = cost;
            best = Object.assign(place, ray);
        }
    };
    for (const size of wish.sizes) {
        for (const spot of besides(target, size))
            consider(size, spot[0], spot[1], false);
    }
    if (bestCost >= 1000) {
        for (const size of wish.sizes) {
            const fromX = Math.max(margin, target.x - farthest - size.width);
            const toX = Math.min(screen.width - margin - size.width, target.x + target.width + farthest);
            const fromY = Math.max(margin, target.y - farthest - size.height);
            const toY = Math.min(screen.height - margin - size.height, target.y + target.height + farthest);
            for (let x = fromX; x < toX + spacing; x += spacing) {
                for (let y = fromY; y < toY + spacing; y += spacing)
                    consider(size, Math.min(x, toX), Math.min(y, toY), true);
            }
        }
        const coarse = best;
        for (let dx = -spacing; dx <= spacing; dx += spacing / 4) {
            for (let dy = -spacing; dy <= spacing; dy += spacing / 4)
                consider(coarse.size, coarse.x + dx, coarse.y + dy, true);
        }
    }
    return {
        x: best.x, y: best.y, width: best.width, height: best.height, shape: best.shape, cost: bestCost,
        pointX: best.baseX - best.x, pointY: best.baseY - best.y, tipX: best.tipX - best.x, tipY: best.tipY - best.y
    };
}

// A place for each wish, which is a `target` box, the `sizes` that its bubble can take, the best
// first, and perhaps boxes that it must leave `kept` besides those of all. The bubbles choose one
// after another, and each is tried as the first to choose.
function arrange(wishes, screen, forbidden, avoided) {
    return cheapest(wishes.map((_, first) => {
        const taken = forbidden.concat(wishes.map(wish => wish.target));
        const plan = { places: [], cost: 0 };
        for (let turn = 0; turn < wishes.length; ++turn) {
            const index = (first + turn) % wishes.length;
            const place = bestPlace(wishes[index], screen, taken, avoided);
            taken.push(place);
            plan.places[index] = place;
            plan.cost += place.cost;
        }
        return plan;
    })).places;
}
