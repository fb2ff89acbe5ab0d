// The toy look worked out here rather than by the renderer's lit path: the same wrapped key and fill, the
// sky-and-bounce ambient and the lacquer sheen (worked out by the vertex), without shadows.
#include "toy_material_surface.glsl"
VARYING vec3 vLight;
VARYING vec3 vShine;
VARYING vec4 vPlain;

void MAIN()
{
#ifdef TOY_PLAIN
    FRAGCOLOR = vPlain;
#else
    vec3 glow;
    vec4 colour = toySurface(glow);
    // The renderer's tone mapping does not reach an unshaded material: back to display colour here.
    vec3 lit = pow(clamp(colour.rgb * vLight + vShine + glow, 0.0, 1.0), vec3(1.0 / 2.2));
    FRAGCOLOR = vec4(lit, toyOpacity(colour));
#endif
}
