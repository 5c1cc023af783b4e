import QtQuick
import Corvanta

// The fine line work of printed securities, round the middle of the item and cut off at its edges.
Item {
    id: engraving

    property color color: Theme.brass
    // Each ring is a braid of waves between two radii, given as [inner, outer].
    property var rings: []
    // How many rays fan out behind them.
    property int rays: 0
    readonly property real density: 1.25 * Theme.scale * Screen.devicePixelRatio

    onColorChanged: canvas.requestPaint()

    Canvas {
        id: canvas

        function paintRays(pen: var) {
            const angle = Math.PI / engraving.rays;
            for (let ray = 0; ray < engraving.rays; ++ray) {
                pen.moveTo(0, 0);
                pen.arc(0, 0, engraving.width + engraving.height, 2 * ray * angle, (2 * ray + 1) * angle);
            }
            pen.fill();
        }

        // The waves do not close after one turn, so the line crosses itself.
        function paintRing(pen: var, inner: real, outer: real) {
            const turns = 5;
            const waves = turns * Math.round(outer / (outer - inner) * 2.5) + 1;
            const points = 16 * waves;
            pen.beginPath();
            for (let point = 0; point <= points; ++point) {
                const along = 2 * Math.PI * point / points;
                const radius = inner + (outer - inner) * (1 + Math.sin(waves * along)) / 2;
                pen.lineTo(radius * Math.cos(turns * along), radius * Math.sin(turns * along));
            }
            pen.stroke();
        }

        width: engraving.width * engraving.density
        height: engraving.height * engraving.density
        scale: 1 / engraving.density
        transformOrigin: Item.TopLeft
        onPaint: {
            const pen = getContext("2d");
            pen.reset();
            pen.translate(width / 2, height / 2);
            pen.scale(engraving.density, engraving.density);
            pen.fillStyle = Qt.alpha(engraving.color, 0.22);
            pen.strokeStyle = engraving.color;
            // No wider than a pixel, which is many times quicker to paint.
            pen.lineWidth = 0.99 / engraving.density;
            paintRays(pen);
            for (const ring of engraving.rings)
                paintRing(pen, ring[0], ring[1]);
        }
    }
}
