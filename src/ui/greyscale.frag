#version 440
// A picture drained of its colour by a weight: 0 keeps it, 1 leaves only its brightness, a little darkened
// so that what lies over it stands out.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float weight;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    vec4 color = texture(source, qt_TexCoord0);
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114)) * 0.88;
    color.rgb = mix(color.rgb, vec3(grey), clamp(weight, 0.0, 1.0));
    fragColor = color * qt_Opacity;
}
