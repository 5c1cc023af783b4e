.pragma library

// Where the camera shows a point of the 3D world on a canvas of `width` x `height` units. `eye` is
// the scene's camera, with its position and rotation, and `fieldOfView` its vertical angle.
function toCanvas(eye, fieldOfView, width, height, point) {
    const focal = height / 2 / Math.tan(fieldOfView * Math.PI / 360);
    const seen = eye.rotation.inverted().times(point.minus(eye.position));
    return Qt.point(width / 2 - focal * seen.x / seen.z, height / 2 + focal * seen.y / seen.z);
}

// The box on the canvas that holds all the points.
function boxAround(points) {
    const xs = points.map(point => point.x);
    const ys = points.map(point => point.y);
    const x = Math.min(...xs);
    const y = Math.min(...ys);
    return { x, y, width: Math.max(...xs) - x, height: Math.max(...ys) - y };
}
