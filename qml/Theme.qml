pragma Singleton
import QtQuick
import Corvanta

// Colours, sizes and pictures. Sizes are in the units of a UnitCanvas.
QtObject {
    // Canvas
    readonly property int minimumWidth: 800
    readonly property int minimumHeight: 360
    // Pixels per unit. The window keeps it up to date.
    property real scale: 1

    // Surfaces
    readonly property color paper: "#f6eedb"
    readonly property color paperShade: "#e6d9bb"
    readonly property color paperLine: "#c2b08a"
    readonly property color green: "#17503f"
    readonly property color greenDeep: "#0d3329"
    readonly property color brass: "#dcb65f"
    readonly property color brassLight: "#f6dd98"
    readonly property color brassDark: "#8a6620"
    readonly property color night: "#0a1412"
    readonly property color glass: "#f5101d1c"
    readonly property color glassLight: "#253836"
    readonly property color glassLine: "#38f6eedb"
    readonly property color well: "#59000000"
    readonly property color veil: "#a6050b0a"
    readonly property color danger: "#b3362c"

    // Text on paper and brass
    readonly property color ink: "#251f16"
    readonly property color inkSoft: "#62553f"
    readonly property color inkGain: "#1b6636"
    readonly property color inkLoss: "#a5271d"

    // Text on glass and green
    readonly property color text: "#f8f2e3"
    readonly property color textSoft: "#b9c4bb"
    readonly property color gain: "#8fe3a1"
    readonly property color loss: "#ff9c8f"

    // Type
    readonly property string sans: "PT Sans"
    readonly property string narrow: "PT Sans Narrow"
    readonly property string serif: "PT Serif"
    readonly property string icons: "Material Icons"
    readonly property int tiny: 11
    readonly property int small: 13
    readonly property int body: 15
    readonly property int large: 18
    readonly property int title: 24
    readonly property int huge: 36

    // Measures
    readonly property int target: 48
    readonly property int gap: 8
    readonly property int radius: 12
    // How a control is drawn while a tap on it would not reach it: under a cover, on somebody
    // else's turn, or not on offer.
    readonly property real outOfReach: 0.45

    // Milliseconds of real time
    readonly property int quick: 120
    readonly property int normal: 220
    readonly property int slow: 400

    // By colour number; 0 is a player who has left. The symbols are icons.
    readonly property var playerColors: ["#737b78", "#d23730", "#2a6bd6", "#f2bb1d", "#23843f", "#9146c9"]
    readonly property var playerTextColors: ["#ffffff", "#ffffff", "#ffffff", "#251f16", "#ffffff", "#ffffff"]
    readonly property var playerSymbols: ["close", "favorite", "water_drop", "star", "park", "bolt"]

    // By group; 0 is a pledged Field. The two groups of a colour pair are its light and dark shade.
    readonly property var groupColors: ["#62625e", "#8cc665", "#2c7439", "#f2a3c4", "#b4326f", "#f7b267", "#b3530e", "#8cc4f0", "#235ca8", "#bda4e8", "#653ba6", "#f28b7b", "#a8211f", "#3fb8b0", "#4c5b70", "#e9bf35"]
    readonly property var groupTextColors: groupColors.map(fill => readableOn(Qt.color(fill)))

    // By Field
    readonly property var fieldPictures: [
        "🏁", "🐄", "🌿", "❗", "🌾", "💧", "🚕", "🐄", "⚓", "🌿", "🌾", "🚑", "👕", "👞", "🍀", "🧺",
        "🏖️", "👕", "👞", "❗", "🧺", "⚡", "💰", "🏗️", "🚂", "🛣️", "🏠", "🚑", "🏗️", "🛣️", "🍀", "🏠",
        "🅿️", "🥛", "🥩", "❗", "🍞", "⛽", "🚕", "🥛", "🛫", "🥩", "🍞", "🚑", "📦", "🍎", "🍀", "🏪",
        "💥", "📦", "🍎", "❗", "🏪", "⛏️", "💰", "✈️", "🚌", "🚗", "🛳️", "🚑", "✈️", "🚗", "🍀", "🛳️"
    ]

    readonly property var spritePictures: ({
            "Start": "🏁",
            "Parking": "🅿️",
            "Holidays": "🏖️",
            "Crash": "💥",
            "Ambulance": "🚑",
            "Taxi": "🚕",
            "Chance": "🍀",
            "ChanceBack": "🍀",
            "Penalty": "❗",
            "PenaltyBack": "❗",
            "Gold": "💰",
            "Machine": "⚙️",
            "Robot": "🤖",
            "Founded": "🏭",
            "Trust": "🤝",
            "Concern": "🏢",
            "Monopoly": "👑",
            "Monopoly100": "💎",
            "Deal": "🤝",
            "Surrender": "🏳️",
            "Victory": "🏆"
        })

    // The smallest window shows the least canvas; a larger one shows a fifth more, then enlarges it.
    function scaleFor(width: real, height: real): real {
        return Math.max(1, 0.84375 * Math.min(width / minimumWidth, height / minimumHeight));
    }

    // The real milliseconds that so many game seconds take.
    function gameTime(seconds: real): int {
        return Math.round(1000 * seconds / Scene.pace);
    }

    // Empty for a sprite without a picture.
    function spritePicture(sprite: string): string {
        return spritePictures[sprite] ?? "";
    }

    // For the cover or the text side of a card.
    function deckColor(sprite: string): color {
        return sprite.startsWith("Chance") ? "#1d6b45" : "#9c2a22";
    }

    function readableOn(fill: color): color {
        return 0.299 * fill.r + 0.587 * fill.g + 0.114 * fill.b > 0.5 ? ink : "#ffffff";
    }

    // The lines of a padded text, without the padding and without the empty ones.
    function lines(padded: string): var {
        return padded.split("\n").map(line => line.replace(/_{2,}|^_|_$/g, " ").replace(/\s+/g, " ").trim()).filter(line => line !== "");
    }

    // A padded text as one line.
    function trimmed(padded: string): string {
        return lines(padded).join(" ");
    }
}
