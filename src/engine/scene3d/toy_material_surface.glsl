// The toy material's surface, shared by its lit and self-lit fragment stages: the vertex colour times the
// base colour and map, the emission, and a dissolve's burning edge. A plain surface (TOY_PLAIN: no maps, never
// burnt) leaves the lookups and the burn pattern out, since a software renderer works out both sides of
// every branch for every pixel.
VARYING vec3 vLocal;
VARYING vec4 vColour;
VARYING vec2 vUV;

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

// The surface's colour, with its added light in `glow`; a dissolved fragment is discarded.
vec4 toySurface(out vec3 glow)
{
    vec4 colour = vColour * baseColor;
    glow = emissionColor.rgb * emission;
#ifndef TOY_PLAIN
    if (baseMapped)
        colour *= linearTexel(baseTexture, vUV);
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
#endif
    return colour;
}

float toyOpacity(vec4 colour)
{
    return colour.a * alpha * fade * (1.0 - fadeAmount);
}
