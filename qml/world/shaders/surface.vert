VARYING vec2 uv;
VARYING float light;

void MAIN()
{
    uv = UV0 / tile + 0.5;
    // Level surfaces show their picture as it is; slopes towards the lamp catch a sheen.
    float facing = dot(NORMAL, vec3(-0.42, 0.76, 0.5));
    light = exposure * COLOR.r * (0.55 + 0.59 * facing + 6.0 * max(facing - 0.8, 0.0));
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
