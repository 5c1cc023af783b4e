pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Corvanta

// Everything that stands or lies on the board, gathered into one Crowd for each shape.
Node {
    id: root

    required property real exposure
    readonly property SceneObject camera: Scene.node("Camera")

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
            zoom: root.camera.sprite === "Follow" ? 1 : 1.35
            stature: root.camera.sprite === "Top" && !out ? 0.35 : 1
        }
    }

    Component {
        id: holdingKind

        Holding {}
    }

    // An Organization stands on the cloth before the middle Field of its group.
    Component {
        id: factoryKind

        Prop {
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

    ActorMark {
        id: mark

        chip: root.chips[Scene.node("Actor").number - 1] ?? null
    }

    Prop { id: fixture }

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

    Crowd { shape: "Fittings"; material: enamel; props: [fixture] }
    Crowd { shape: "Pawn"; material: enamel; props: root.chips.map(chip => chip.pawn) }
    Crowd { shape: "Pointer"; material: enamel; props: [mark.pointer] }
    Crowd { shape: "Halo"; material: enamel; props: [mark.halo] }
    Crowd { shape: "Die"; material: enamel; props: root.dice.map(die => die.cube) }
    Crowd { shape: "Plaque"; material: enamel; props: root.holdings.map(holding => holding.plaque) }
    Crowd { shape: "Machine"; material: enamel; props: root.holdings.map(holding => holding.firstMachine).concat(root.holdings.map(holding => holding.secondMachine)) }
    Crowd { shape: "Robot"; material: enamel; props: root.holdings.map(holding => holding.robot) }
    Crowd { shape: "Factory"; material: enamel; props: root.factories }

    // By colour number, as in Theme.playerSymbols.
    Repeater3D {
        model: ["Ball", "Heart", "Drop", "Star", "Tree", "Bolt"]

        Crowd {
            required property int index
            required property string modelData

            shape: modelData
            material: enamel
            props: root.chips.concat(root.holdings).filter(bearer => bearer.tint === index).map(bearer => bearer.emblem)
        }
    }

    Crowd { shape: Scene.node("PoleBack").shown ? "BackPanelShadow" : "FrameShadow"; material: shade; props: [fixture] }
    Crowd { shape: "Hatching"; material: shade; props: root.holdings.map(holding => holding.hatching) }
    Crowd { shape: "Blob"; material: shade; props: root.chips.concat(root.dice).map(caster => caster.shadow) }
}
