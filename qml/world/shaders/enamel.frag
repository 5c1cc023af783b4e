VARYING vec3 paint;
VARYING vec3 normal;
VARYING vec3 toEye;

// A lamp overhead, and a weaker light from the eye, so that no side of the board is the dark one.
void MAIN()
{
    const vec3 toLamp = vec3(-0.33, 0.87, 0.37);
    vec3 n = normalize(normal);
    float diffuse = 0.4 + 0.42 * max(dot(n, toLamp), 0.0) + 0.32 * max(dot(n, toEye), 0.0);
    float glint = pow(max(dot(n, normalize(toLamp + 1.6 * toEye)), 0.0), 40.0);
    // Flat tops would flash all over at once.
    glint *= 1.0 - smoothstep(0.93, 1.0, n.y);
    FRAGCOLOR = vec4((paint * diffuse + 0.3 * glint) * exposure, 1.0);
}
