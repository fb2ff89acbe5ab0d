#version 440
// The finishing pass of an arena at the high graphics level: the edges smoothed, then a colour grade
// (warmth, saturation, contrast), a warm middle by night and a vignette in the look's own colour, over the sky and the board
// together. The smoothing finds an edge by the brightness of the pixel's four diagonal neighbours and blends
// along it, which costs a software renderer a fraction of drawing the scene multisampled.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 lift;        // added to every colour, in the look's tint
    vec4 gain;        // multiplies each channel
    float saturation; // 1 keeps the colours
    float contrast;   // 1 keeps the contrast
    vec4 vignetteColor;
    float vignetteStrength;
    vec4 pool;        // multiplies the colours in the middle of the screen (a torch-lit board by night)
    float aspect;     // height over width
    vec2 texel;       // one pixel of the source, in texture coordinates
};
layout(binding = 1) uniform sampler2D source;

float brightness(vec4 c) {
    return dot(c.rgb, vec3(0.299, 0.587, 0.114));
}

vec4 smoothed(vec2 uv) {
    vec4 centre = texture(source, uv);
    float nw = brightness(texture(source, uv + vec2(-1.0, -1.0) * texel));
    float ne = brightness(texture(source, uv + vec2(1.0, -1.0) * texel));
    float sw = brightness(texture(source, uv + vec2(-1.0, 1.0) * texel));
    float se = brightness(texture(source, uv + vec2(1.0, 1.0) * texel));
    float m = brightness(centre);
    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));
    // Flat areas keep their pixel: only a clear step in brightness is an edge.
    if (brightest - darkest < max(0.0312, brightest * 0.063))
        return centre;
    // Across the edge is the way the brightness changes; blend along it.
    vec2 across = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(across.x), abs(across.y)) + reduce);
    vec2 along = clamp(across * scale, vec2(-8.0), vec2(8.0)) * texel;
    vec4 near = 0.5 * (texture(source, uv - along / 6.0) + texture(source, uv + along / 6.0));
    vec4 far = 0.5 * near + 0.25 * (texture(source, uv - along * 0.5) + texture(source, uv + along * 0.5));
    float b = brightness(far);
    return b < darkest || b > brightest ? near : far;
}

void main() {
    vec4 c = smoothed(qt_TexCoord0);
    vec3 rgb = c.a > 0.0 ? c.rgb / c.a : c.rgb;
    rgb = rgb * gain.rgb + lift.rgb;
    float grey = dot(rgb, vec3(0.299, 0.587, 0.114));
    rgb = mix(vec3(grey), rgb, saturation);
    rgb = (rgb - 0.5) * contrast + 0.5;
    vec2 p = (qt_TexCoord0 - 0.5) * vec2(1.0, aspect);
    float edge = smoothstep(0.35, 0.95 * aspect, length(p));
    rgb *= mix(pool.rgb, vec3(1.0), smoothstep(0.2, 0.75, length(p)));
    rgb = mix(rgb, vignetteColor.rgb, edge * vignetteStrength);
    fragColor = vec4(clamp(rgb, 0.0, 1.0) * c.a, c.a) * qt_Opacity;
}
