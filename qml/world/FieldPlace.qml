import QtQuick
import Corvanta

// The place of a Field on the BoardFace, turned so that the middle of the board is above it.
Rectangle {
    required property int number
    readonly property SceneObject node: Scene.node(`Fields[${number}]`)
    readonly property string name: Theme.trimmed(node.child("Name").text)
    readonly property string emoji: Theme.fieldPictures[number]

    x: 100 * (Measures.side / 2 + node.position.x) - width / 2
    y: 100 * (Measures.side / 2 + node.position.z) - height / 2
    height: 100 * Measures.fieldDepth
    rotation: 90 * Math.floor(number / Measures.fieldsPerSide)
}
