import QtQuick
import Corvanta

// What is due, and to whom.
WindowFrame {
    id: offer

    readonly property SceneObject node: Scene.node("RentInterface")

    title: Theme.trimmed(node.child("ownerPlayer").text)
    tint: node.tint
    contentHeight: column.height

    Column {
        id: column

        width: parent.width

        Remark {
            text: Labels.RentDue
            size: Theme.body
        }

        Sum {
            width: parent.width
            node: offer.node.child("rentText")
        }
    }
}
