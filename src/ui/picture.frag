#version 440
// A picture greyed, tinted, cut to a mask, and filled part way: horizontally, vertically or round its
// centre.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 tint;
    float fillAmount;
    float fillMethod;  // 0 none, 1 horizontal, 2 vertical, 3 radial
    float fillOrigin;
    float clockwise;
    float masked;
    float grey;
};
layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D maskSource;

const float TAU = 6.28318530718;
const float EDGE = 0.004;

// How far along the fill this point lies, 0 at the origin and 1 at the far end.
float fillPosition(vec2 uv) {
    if (fillMethod < 1.5)
        return fillOrigin < 0.5 ? uv.x : 1.0 - uv.x;
    if (fillMethod < 2.5)
        return fillOrigin < 0.5 ? 1.0 - uv.y : uv.y;
    vec2 p = vec2(uv.x - 0.5, 0.5 - uv.y);
    float start = fillOrigin < 0.5 ? -0.25 : (fillOrigin < 1.5 ? 0.0 : (fillOrigin < 2.5 ? 0.25 : 0.5));
    float angle = atan(p.y, p.x) / TAU - start;
    if (clockwise > 0.5)
        angle = -angle;
    return fract(angle + 1.0);
}

void main() {
    vec4 color = texture(source, qt_TexCoord0);
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), grey);
    color.rgb *= tint.rgb;
    color *= tint.a;
    if (masked > 0.5)
        color *= texture(maskSource, qt_TexCoord0).a;
    if (fillMethod > 0.5 && fillAmount < 1.0)
        color *= 1.0 - smoothstep(fillAmount - EDGE, fillAmount + EDGE, fillPosition(qt_TexCoord0));
    fragColor = color * qt_Opacity;
}
