// The lit path: the renderer's own lights, shadows and tone mapping through the toy look's shading below.
#include "toy_material_surface.glsl"

// The lit colour, kept for the light functions.
vec3 surface;

void MAIN()
{
    vec3 glow;
    vec4 colour = toySurface(glow);
    surface = colour.rgb;
    BASE_COLOR = vec4(colour.rgb, toyOpacity(colour));
    EMISSIVE_COLOR = glow;
    METALNESS = 0.0;
    ROUGHNESS = 0.7;
}

// The shadow term exists inside the light functions only, so this is spelled out where it is used.
#define SHADOWING (shadowed > 0.5 ? SHADOW_CONTRIB : 1.0)

void AMBIENT_LIGHT()
{
    // Sky from above, a darker bounce from below: forms read as solid even in the shade.
    DIFFUSE += surface * TOTAL_AMBIENT_COLOR * (0.7 + 0.3 * NORMAL.y);
}

void DIRECTIONAL_LIGHT()
{
    float lit = max(0.0, (dot(NORMAL, TO_LIGHT_DIR) + wrap) / (1.0 + wrap));
    DIFFUSE += surface * LIGHT_COLOR * SHADOWING * lit;
}

void POINT_LIGHT()
{
    float lit = max(0.0, (dot(NORMAL, TO_LIGHT_DIR) + wrap) / (1.0 + wrap));
    DIFFUSE += surface * LIGHT_COLOR * LIGHT_ATTENUATION * SHADOWING * lit;
}

void SPECULAR_LIGHT()
{
    vec3 halfway = normalize(TO_LIGHT_DIR + VIEW_VECTOR);
    SPECULAR += LIGHT_COLOR * SHADOWING * pow(max(dot(NORMAL, halfway), 0.0), 24.0) * sheen;
}
