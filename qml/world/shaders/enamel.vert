VARYING vec3 paint;
VARYING vec3 normal;
VARYING vec3 toEye;

void MAIN()
{
    paint = COLOR.rgb * mix(vec3(1.0), INSTANCE_DATA.rgb, COLOR.a);
    normal = mat3(INSTANCE_MODEL_MATRIX) * NORMAL;
    toEye = normalize(CAMERA_POSITION - (INSTANCE_MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz);
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
