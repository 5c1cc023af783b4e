import QtQuick
import QtQuick3D
import Corvanta

// The board in its frame, on the back panel, on the table, on the floor, in the chosen style.
Node {
    id: room

    required property real exposure
    required property Item face
    readonly property string style: Scene.node("Style").sprite
    readonly property bool hasBackPanel: Scene.node("PoleBack").shown

    component StylePicture: Texture {
        generateMipmaps: true
        mipFilter: Texture.Nearest
    }

    function pictureOf(part: string): string {
        return `qrc:/textures/${style}-${part}.jpg`;
    }

    Surface {
        shape: "Face"
        exposure: room.exposure
        tile: Measures.side
        picture: Texture {
            generateMipmaps: true
            mipFilter: Texture.Linear
            tilingModeHorizontal: Texture.ClampToEdge
            tilingModeVertical: Texture.ClampToEdge
            sourceItem: room.face
        }
    }

    Surface {
        shape: "Frame"
        exposure: room.exposure
        tile: 9
        picture: StylePicture {
            source: room.pictureOf("cant")
        }
    }

    Surface {
        shape: "BackPanel"
        visible: room.hasBackPanel
        exposure: room.exposure
        tile: 9
        picture: StylePicture {
            source: room.hasBackPanel ? room.pictureOf("back") : ""
        }
    }

    // The biases have the table and then the floor drawn last, where most of them is hidden.
    Surface {
        shape: "Table"
        depthBias: 100
        exposure: room.exposure
        tile: 20
        picture: StylePicture {
            source: room.pictureOf("table")
        }
    }

    Surface {
        shape: "Floor"
        depthBias: 200
        exposure: room.exposure
        tile: 26
        picture: StylePicture {
            source: room.pictureOf("floor")
        }
    }
}
