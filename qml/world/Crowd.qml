import QtQuick
import QtQuick3D
import Corvanta

// All the Props of one shape, in a single draw call.
Model {
    id: crowd

    required property string shape
    required property Material material
    required property var props
    readonly property var present: props.filter(prop => prop.present)

    visible: present.length > 0
    materials: [material]
    geometry: ModelGeometry {
        name: crowd.shape
    }
    instancing: InstanceList {
        instances: crowd.present
    }
}
