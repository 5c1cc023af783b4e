.pragma library

// Where bubbles stand near the boxes that they point at. A box has x, y, width and height.

const reach = 13;  // From the box to the bubble, where there is room.
const farthest = 170;  // From the box to the bubble, where there is not.
const margin = 4;  // From the bubble to the screen's edge.
const corner = 20;  // From the bubble's corner to its pointer, at the least.
const spacing = 24;  // Between the places tried further afield.
const baseHalf = 9;  // Half the pointer's base, as the bubble draws it.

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

// The two boxes' distance along each axis; 0 where they overlap on it.
function apart(a, b) {
    return {
        x: Math.max(0, b.x - a.x - a.width, a.x - b.x - b.width),
        y: Math.max(0, b.y - a.y - a.height, a.y - b.y - b.height)
    };
}

// The pointer runs from `base`, on the bubble's own edge, to `tip`, just short of the target. It
// points from the bubble's middle, or with `toward` -1 or 1 to the near or the far end of the
// target's side.
function pointer(place, target, toward = 0) {
    const gap = apart(place, target);
    const across = gap.x >= gap.y ? "x" : "y";
    const centreX = place.x + place.width / 2;
    const centreY = place.y + place.height / 2;
    // Along the target's side the tip keeps off its corners.
    const insetX = across === "x" ? 0 : Math.min(8, target.width / 2);
    const insetY = across === "y" ? 0 : Math.min(8, target.height / 2);
    const lowX = target.x + insetX;
    const highX = target.x + target.width - insetX;
    const lowY = target.y + insetY;
    const highY = target.y + target.height - insetY;
    const end = (centre, low, high) => toward === 0 ? clamp(centre, low, high)
        : (centre < (low + high) / 2) === (toward < 0) ? low : high;
    let tipX = across === "x" ? clamp(centreX, lowX, highX) : end(centreX, lowX, highX);
    let tipY = across === "y" ? clamp(centreY, lowY, highY) : end(centreY, lowY, highY);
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

// The pointer as a row of squares that cover it, wide at its base and narrow at its tip: a
// bubble hides what lies under them as much as what lies under itself.
function pointerPath(ray) {
    const length = Math.hypot(ray.tipX - ray.baseX, ray.tipY - ray.baseY);
    const squares = [];
    // Squares 6 apart and at least 6 wide leave no gap.
    for (let along = 0; along < length + 3; along += 6) {
        const x = ray.baseX + (ray.tipX - ray.baseX) * Math.min(along, length) / length;
        const y = ray.baseY + (ray.tipY - ray.baseY) * Math.min(along, length) / length;
        const half = Math.max(3, 1 + baseHalf * (1 - along / length));
        squares.push({ x: x - half, y: y - half, width: 2 * half, height: 2 * half });
    }
    return squares;
}

// What the pointer covers of the boxes. Only those near its way are looked at.
function crossed(ray, boxes) {
    const x = Math.min(ray.baseX, ray.tipX) - baseHalf - 1;
    const y = Math.min(ray.baseY, ray.tipY) - baseHalf - 1;
    const way = { x, y, width: Math.max(ray.baseX, ray.tipX) + baseHalf + 1 - x, height: Math.max(ray.baseY, ray.tipY) + baseHalf + 1 - y };
    const near = boxes.filter(box => overlap(way, box) > 0);
    return near.length === 0 ? 0 : pointerPath(ray).reduce((sum, square) => sum + covered(square, near), 0);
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
// coarsely and then finely round the best so far. `hides` says that it found no place that covers
// nothing of `forbidden`.
function bestPlace(wish, screen, forbidden, avoided) {
    const target = wish.target;
    const kept = forbidden.concat(wish.kept ?? []);
    let best = null;
    let bestCost = Infinity;
    // The places that the coarse search found with a clear bubble, whatever their pointers cross,
    // with what they cost but for their pointers.
    const candidates = [];
    const consider = (size, spotX, spotY, onlyClear) => {
        const x = clamp(spotX, margin, screen.width - margin - size.width);
        const y = clamp(spotY, margin, screen.height - margin - size.height);
        const gapX = Math.max(0, target.x - x - size.width, x - target.x - target.width);
        const gapY = Math.max(0, target.y - y - size.height, y - target.y - target.height);
        const distance = Math.sqrt(gapX * gapX + gapY * gapY);
        if (distance > farthest)
            return;
        let cost = 4 * Math.abs(distance - reach) + (size.shape === 0 ? 0 : 20);
        if (cost >= bestCost && !onlyClear || onlyClear && meets(x, y, size.width, size.height, kept))
            return;
        const place = { x, y, shape: size.shape, width: size.width, height: size.height, size };
        const hidden = covered(place, kept);
        cost += 10000 * hidden + 10 * covered(place, avoided);
        if (onlyClear)
            candidates.push({ x, y, size, cost });
        if (cost >= bestCost)
            return;
        // Where the pointer from the middle crosses something, it may point along the side.
        let ray = pointer(place, target);
        let crossing = crossed(ray, kept);
        for (const toward of crossing > 0 ? [-1, 1] : []) {
            const other = pointer(place, target, toward);
            const otherCrossing = crossed(other, kept);
            if (otherCrossing < crossing) {
                ray = other;
                crossing = otherCrossing;
            }
        }
        cost += 1000 * crossing + crossed(ray, avoided);
        if (cost < bestCost) {
            bestCost = cost;
            best = Object.assign(place, ray, { hides: hidden + crossing > 0 });
        }
    };
    for (const size of wish.sizes) {
        for (const spot of besides(target, size))
            consider(size, spot[0], spot[1], false);
    }
    if (best.hides) {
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
        // Round the few nearest of the coarse places, which may lie a step from a clear one.
        const coarse = candidates.sort((a, b) => a.cost - b.cost).slice(0, 6);
        for (const near of coarse) {
            for (let dx = -spacing; dx <= spacing; dx += spacing / 4) {
                for (let dy = -spacing; dy <= spacing; dy += spacing / 4)
                    consider(near.size, near.x + dx, near.y + dy, true);
            }
        }
    }
    return {
        x: best.x, y: best.y, width: best.width, height: best.height, shape: best.shape, cost: bestCost,
        hides: best.hides, path: pointerPath(best),
        pointX: best.baseX - best.x, pointY: best.baseY - best.y, tipX: best.tipX - best.x, tipY: best.tipY - best.y
    };
}

// A place for each wish, which is a `target` box, the `sizes` that its bubble can take, the best
// first, and perhaps boxes that it must leave `kept` besides those of all. The first `settled`
// wishes are bubbles already on the screen: they keep their turn and choose first. The others
// choose one after another, each tried as the first of them. A bubble that finds no place that
// hides nothing, nor any other bubble or its pointer, waits: its place is null.
function arrange(wishes, settled, screen, forbidden, avoided) {
    const newcomers = wishes.length - settled;
    const orders = newcomers === 0 ? [wishes.map((_, index) => index)]
        : Array.from({ length: newcomers }, (_, first) => wishes.map((_, index) => index < settled
            ? index : settled + (index - settled + first) % newcomers));
    const plans = orders.map(order => {
        const taken = forbidden.concat(wishes.map(wish => wish.target));
        const plan = { places: [], cost: 0, waiting: 0 };
        for (const index of order) {
            const place = bestPlace(wishes[index], screen, taken, avoided);
            if (place.hides) {
                plan.places[index] = null;
                ++plan.waiting;
                continue;
            }
            taken.push(place, ...place.path);
            plan.places[index] = place;
            plan.cost += place.cost;
        }
        return plan;
    });
    return plans.reduce((best, plan) => plan.waiting < best.waiting
        || plan.waiting === best.waiting && plan.cost < best.cost ? plan : best).places;
}
