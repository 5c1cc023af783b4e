import QtQuick
import QtQuick3D
import Corvanta

// The 3D world. It has no lights and no shadow maps: small shaders of its own paint it, which keeps
// it fast where there is no graphics card.
Item {
    id: world

    readonly property SceneObject eye: Scene.node("Camera")
    // 1 under the usual sun.
    readonly property real exposure: 0.58 + 0.6 * Scene.node("Sun").value

    ShaderEffectSource {
        id: sheet

        readonly property int pixels: world.height * Screen.devicePixelRatio > 900 ? 3072 : 2048

        visible: false
        textureSize.width: pixels
        textureSize.height: pixels
        textureMirroring: ShaderEffectSource.NoMirroring
        mipmap: true
        sourceItem: BoardFace {}
    }

    View3D {
        anchors.fill: parent
        camera: camera
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: "black"
            tonemapMode: SceneEnvironment.TonemapModeNone
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
        }

        PerspectiveCamera {
            id: camera

            position: world.eye.position
            rotation: world.eye.rotation
            fieldOfView: Scene.node("FieldOfView").value
            clipNear: 2
            clipFar: 400
        }

        Room {
            exposure: world.exposure
            face: sheet
        }

        Props {
            exposure: world.exposure
        }
    }
}
