import QtQuick
import QtQuick3D
import Corvanta

// What stands on and beside a Field that can be owned: the owner's plaque on the frame, dark and
// with the Field hatched while it is pledged, and the equipment on the colour band.
QtObject {
    id: holding

    required property SceneObject field
    readonly property SceneObject own: field.child("Own")
    readonly property int tint: own.tint
    readonly property bool pledged: own.sprite === "Pledged"
    readonly property real edge: Measures.fieldDepth / 2

    // A point given as seen from outside the board, from the middle of the Field.
    function at(right: real, up: real, outward: real): vector3d {
        return field.position.plus(field.rotation.times(Qt.vector3d(right, up, outward)));
    }

    function equipped(level: int): bool {
        return field.child(`MachineMaket[${level}]`).shown;
    }

    readonly property Prop plaque: Prop {
        shown: holding.own.shown
        position: holding.at(0, 0, holding.edge + 0.54)
        rotation: holding.field.rotation
        tint: holding.pledged ? Theme.night : Theme.playerColors[holding.tint]
    }
    readonly property Prop emblem: Prop {
        shown: holding.own.shown
        position: holding.at(0, 0.175, holding.edge + 0.54)
        rotation: holding.field.rotation.times(Quaternion.fromEulerAngles(-90, 0, 0))
        size: Qt.vector3d(0.25, 0.25, 0.16)
        tint: holding.pledged ? Qt.lighter(Theme.playerColors[holding.tint], 1.25) : Theme.playerTextColors[holding.tint]
    }
    readonly property Prop hatching: Prop {
        shown: holding.own.shown && holding.pledged
        position: holding.field.position
        rotation: holding.field.rotation
    }
    readonly property Prop firstMachine: Prop {
        shown: holding.equipped(1)
        position: holding.at(-0.49, 0, 0.3 - holding.edge)
        rotation: holding.field.rotation
    }
    readonly property Prop secondMachine: Prop {
        shown: holding.equipped(2)
        position: holding.at(0, 0, 0.3 - holding.edge)
        rotation: holding.field.rotation
    }
    readonly property Prop robot: Prop {
        shown: holding.equipped(3)
        position: holding.at(0.49, 0, 0.3 - holding.edge)
        rotation: holding.field.rotation
    }
}
