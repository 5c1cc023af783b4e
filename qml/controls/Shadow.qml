import QtQuick

// A soft shadow under its parent.
BorderImage {
    // How far it falls.
    property real depth: 3

    z: -1
    anchors.fill: parent
    anchors.margins: -14
    anchors.topMargin: depth - 14
    anchors.bottomMargin: -depth - 14
    source: "qrc:/textures/shadow.png"
    border { left: 30; top: 30; right: 30; bottom: 30 }
}
