import QtQuick
import QtQuick3D
import Corvanta

// A fixed part of the room under a picture. Surfaces fill the screen, so their light is worked out
// per vertex and a pixel costs one look-up.
Model {
    id: surface

    required property string shape
    required property Texture picture
    required property real exposure
    // The world units that the picture spans.
    required property real tile

    geometry: ModelGeometry {
        name: surface.shape
    }
    materials: CustomMaterial {
        property real exposure: surface.exposure
        property real tile: surface.tile
        property TextureInput picture: TextureInput {
            texture: surface.picture
        }

        shadingMode: CustomMaterial.Unshaded
        vertexShader: "shaders/surface.vert"
        fragmentShader: "shaders/surface.frag"
    }
}
