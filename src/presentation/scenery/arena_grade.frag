#version 440
// The finishing pass of an arena at the high graphics level: a colour grade (warmth, saturation, contrast)
// and a vignette in the look's own colour, over the sky and the board together.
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
    float aspect;     // height over width
};
layout(binding = 1) uniform sampler2D source;

void main() {
    vec4 c = texture(source, qt_TexCoord0);
    vec3 rgb = c.a > 0.0 ? c.rgb / c.a : c.rgb;
    rgb = rgb * gain.rgb + lift.rgb;
    float grey = dot(rgb, vec3(0.299, 0.587, 0.114));
    rgb = mix(vec3(grey), rgb, saturation);
    rgb = (rgb - 0.5) * contrast + 0.5;
    vec2 p = (qt_TexCoord0 - 0.5) * vec2(1.0, aspect);
    float edge = smoothstep(0.35, 0.95 * aspect, length(p));
    rgb = mix(rgb, vignetteColor.rgb, edge * vignetteStrength);
    fragColor = vec4(clamp(rgb, 0.0, 1.0) * c.a, c.a) * qt_Opacity;
}
