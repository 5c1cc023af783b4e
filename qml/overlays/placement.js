.pragma library

// Where a bubble stands beside the box that it points at.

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

// `slide` runs from -1 to 1 along the side. `pointX` and `pointY` are on the bubble's own edge.
function candidate(target, size, screen, side, slide) {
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
        side, slide, x, y,
        width: size.width,
        height: size.height,
        pointX: { left: size.width, right: 0 }[side] ?? clamp(centreX - x, corner, size.width - corner),
        pointY: { above: size.height, below: 0 }[side] ?? clamp(centreY - y, corner, size.height - corner)
    };
}

// The place on the screen that covers least of `forbidden`, and then least of `avoided`. The
// `present` place, if any, is kept against one that is only a little better.
function beside(target, size, screen, forbidden, avoided, present) {
    const covered = (place, boxes) => boxes.reduce((sum, box) => sum + overlap(place, box), 0);
    const cost = place => {
        const stays = present && present.side === place.side && present.slide === place.slide;
        return 100 * covered(place, forbidden) + covered(place, avoided) + (stays ? 0 : 200);
    };
    const places = [];
    for (const slide of [0, -0.5, 0.5, -1, 1]) {
        for (const side of ["above", "below", "left", "right"])
            places.push(candidate(target, size, screen, side, slide));
    }
    return places.reduce((best, place) => cost(place) < cost(best) ? place : best);
}
