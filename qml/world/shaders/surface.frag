VARYING vec2 uv;
VARYING float light;

void MAIN()
{
    // The bias keeps print legible at a slant.
    FRAGCOLOR = vec4(texture(picture, uv, -0.6).rgb * light, 1.0);
}
