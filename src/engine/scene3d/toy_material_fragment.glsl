VARYING vec3 vLocal;
VARYING vec4 vColour;
VARYING vec2 vUV;

// The lit colour, kept for the light functions.
vec3 surface;

float hash(vec3 p)
{
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

// Value noise, smooth enough for a burning edge.
float noise(vec3 x)
{
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(hash(i + vec3(0, 0, 0)), hash(i + vec3(1, 0, 0)), f.x),
                   mix(hash(i + vec3(0, 1, 0)), hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(hash(i + vec3(0, 0, 1)), hash(i + vec3(1, 0, 1)), f.x),
                   mix(hash(i + vec3(0, 1, 1)), hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}

// Maps are stored as authored (sRGB); the lighting works in linear colour.
vec4 linearTexel(sampler2D map, vec2 uv)
{
    vec4 texel = texture(map, uv);
    return vec4(pow(texel.rgb, vec3(2.2)), texel.a);
}

void MAIN()
{
    vec4 colour = vColour * baseColor;
    if (baseMapped)
        colour *= linearTexel(baseTexture, vUV);
    vec3 glow = emissionColor.rgb * emission;
    if (emissionMapped)
        glow *= linearTexel(emissionTexture, vUV).rgb;
    if (dissolve > 0.0) {
        float n = 0.65 * noise(vLocal * dissolveScale) + 0.35 * noise(vLocal * dissolveScale * 2.7);
        // Run the threshold a little past both ends, so that 0 is whole and 1 is wholly gone.
        float threshold = dissolve * 1.1 - 0.05;
        if (n < threshold)
            discard;
        glow += dissolveEdgeColor.rgb * (1.0 - smoothstep(0.0, 0.08, n - threshold)) * 3.0;
    }
    surface = colour.rgb;
    BASE_COLOR = vec4(colour.rgb, colour.a * alpha * fade * (1.0 - fadeAmount));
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
