pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Corvanta

// Everything that stands or lies on the board, gathered into one Crowd for each shape.
Node {
    id: root

    required property real exposure
    readonly property SceneObject camera: Scene.node("Camera")
    property real zoom: camera.sprite === "Follow" ? 1 : 1.35

    property var chips: []
    property var holdings: []
    property var factories: []
    readonly property var dice: [firstDie, secondDie]

    function count(first: int, last: int): var {
        return Array.from({ length: last - first + 1 }, (_, index) => first + index);
    }

    Component.onCompleted: {
        const fields = count(0, 4 * Measures.fieldsPerSide - 1).map(field => Scene.node(`Fields[${field}]`));
        chips = count(1, 5).map(seat => chipKind.createObject(root, { seat }));
        holdings = fields.filter(field => field.tint > 0).map(field => holdingKind.createObject(root, { field }));
        factories = count(1, 12).map(group => factoryKind.createObject(root, {
            node: Scene.node(`Firm1[${group}]`),
            beside: holdings.filter(holding => holding.field.tint === group)[1]
        }));
    }

    Component {
        id: chipKind

        Chip {
            eye: root.camera.rotation
            zoom: root.zoom
        }
    }

    Component {
        id: holdingKind

        Holding {}
    }

    // An Organization stands on the cloth before the middle Field of its group.
    Component {
        id: factoryKind

        Piece {
            required property SceneObject node
            required property Holding beside

            shown: node.shown
            position: beside.at(0, 0, -beside.edge - 0.52)
            rotation: beside.field.rotation
            tint: Theme.playerColors[node.tint]
        }
    }

    Die { id: firstDie; number: 1 }
    Die { id: secondDie; number: 2 }

    // Hangs over the chip that must act, and bobs a few times when it has moved to another.
    Piece {
        id: pointer

        readonly property int seat: Scene.node("Actor").number
        readonly property Chip chip: root.chips[seat - 1] ?? null
        property real bob

        shown: chip !== null && chip.node.shown && !chip.out
        position: chip ? chip.head.plus(rotation.times(Qt.vector3d(0, 0.4 + 0.3 * Math.abs(Math.sin(bob)), 0.3).times(root.zoom))) : Qt.vector3d(0, 0, 0)
        rotation: root.camera.rotation
        size: Qt.vector3d(1, 1, 1).times(0.8 * root.zoom ** 2)
        onSeatChanged: bobbing.restart()

        NumberAnimation on bob {
            id: bobbing

            running: false
            from: 0
            to: 3 * Math.PI
            duration: 1500
        }
    }

    Piece { id: fixture }

    CustomMaterial {
        id: enamel

        property real exposure: root.exposure

        shadingMode: CustomMaterial.Unshaded
        vertexShader: "shaders/enamel.vert"
        fragmentShader: "shaders/enamel.frag"
    }

    CustomMaterial {
        id: shade

        shadingMode: CustomMaterial.Unshaded
        sourceBlend: CustomMaterial.One
        destinationBlend: CustomMaterial.OneMinusSrcAlpha
        vertexShader: "shaders/shade.vert"
        fragmentShader: "shaders/shade.frag"
    }

    Crowd { shape: "Fittings"; material: enamel; pieces: [fixture] }
    Crowd { shape: "Pawn"; material: enamel; pieces: root.chips.map(chip => chip.pawn) }
    Crowd { shape: "Pointer"; material: enamel; pieces: [pointer] }
    Crowd { shape: "Die"; material: enamel; pieces: root.dice.map(die => die.cube) }
    Crowd { shape: "Plaque"; material: enamel; pieces: root.holdings.map(holding => holding.plaque) }
    Crowd { shape: "Machine"; material: enamel; pieces: root.holdings.map(holding => holding.firstMachine).concat(root.holdings.map(holding => holding.secondMachine)) }
    Crowd { shape: "Robot"; material: enamel; pieces: root.holdings.map(holding => holding.robot) }
    Crowd { shape: "Factory"; material: enamel; pieces: root.factories }

    // By colour number, as in Theme.playerSymbols.
    Repeater3D {
        model: ["Ball", "Heart", "Drop", "Star", "Tree", "Bolt"]

        Crowd {
            required property int index
            required property string modelData

            shape: modelData
            material: enamel
            pieces: root.chips.concat(root.holdings).filter(bearer => bearer.tint === index).map(bearer => bearer.emblem)
        }
    }

    Crowd { shape: Scene.node("PoleBack").shown ? "BackPanelShadow" : "FrameShadow"; material: shade; pieces: [fixture] }
    Crowd { shape: "Hatching"; material: shade; pieces: root.holdings.map(holding => holding.hatching) }
    Crowd { shape: "Blob"; material: shade; pieces: root.chips.concat(root.dice).map(caster => caster.shadow) }
}
