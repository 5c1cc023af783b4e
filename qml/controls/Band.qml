import QtQuick

// The coloured head of a card or a window: round above, square below.
Rectangle {
    id: band

    Rectangle {
        y: band.height - height
        width: band.width
        height: band.radius
        color: band.color
    }
}
