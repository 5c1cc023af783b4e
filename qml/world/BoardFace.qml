import QtQuick
import Corvanta

// The printed board, which becomes a texture. It is laid out at 100 to the world unit.
Rectangle {
    width: 100 * Measures.side
    height: width
    color: Theme.paper

    BoardCentre {
        anchors.fill: parent
        anchors.margins: 100 * Measures.fieldDepth
    }

    Repeater {
        model: 4 * (Measures.fieldsPerSide - 1)

        FieldPrint {
            required property int index

            number: 1 + index + Math.floor(index / (Measures.fieldsPerSide - 1))
        }
    }

    Repeater {
        model: 4

        CornerPrint {
            required property int index

            number: index * Measures.fieldsPerSide
        }
    }
}
