#version 440
// The kit button's face in one pass: its shadow, the ink lip it sinks onto, and the face itself, an ink edge,
// a gold rim and the lacquer body with its edge and glaze. Every shape is a rounded rectangle measured in the
// button's own units; the colours come premultiplied.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 area;  // the drawn rectangle in the button's units: x, y, width, height
    vec2 size;  // the button's width and height
    float lip;
    float faceY;
    float radius;
    float glaze;
    vec4 shadow;
    vec4 ink;
    vec4 rimTop;
    vec4 rimMiddle;
    vec4 rimBottom;
    vec4 bodyTop;
    vec4 bodyMiddle;
    vec4 bodyBottom;
    vec4 bodyEdge;
};

// How much of this pixel the rounded rectangle at `at` of `extent` covers; its radius is held to its size.
float cover(vec2 p, vec2 at, vec2 extent, float r, float pixel) {
    if (extent.x <= 0.0 || extent.y <= 0.0)
        return 0.0;
    r = clamp(r, 0.0, 0.5 * min(extent.x, extent.y));
    vec2 q = abs(p - at - 0.5 * extent) - 0.5 * extent + r;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    return clamp(0.5 - d / pixel, 0.0, 1.0);
}

// A vertical gradient of three stops, the middle one at `middle`, over the rectangle from `top` of `height`.
vec4 gradient(float y, float top, float height, vec4 a, vec4 b, vec4 c, float middle) {
    float t = clamp((y - top) / max(height, 1.0), 0.0, 1.0);
    return t < middle ? mix(a, b, t / middle) : mix(b, c, (t - middle) / (1.0 - middle));
}

vec4 over(vec4 below, vec4 above) {
    return above + below * (1.0 - above.a);
}

void main() {
    vec2 p = area.xy + qt_TexCoord0 * area.zw;
    float pixel = max(fwidth(p.x), 1e-4);
    float w = size.x, h = size.y - lip;

    vec4 color = shadow * cover(p, vec2(4.0, lip + 8.0), vec2(w - 8.0, h), radius, pixel);
    color = over(color, ink * cover(p, vec2(0.0, lip), vec2(w, h), radius, pixel));
    color = over(color, bodyBottom * cover(p, vec2(5.0, lip + 5.0), vec2(w - 10.0, h - 10.0), radius - 5.0, pixel));

    color = over(color, ink * cover(p, vec2(0.0, faceY), vec2(w, h), radius, pixel));
    vec4 rim = gradient(p.y, faceY + 5.0, h - 10.0, rimTop, rimMiddle, rimBottom, 0.5);
    color = over(color, rim * cover(p, vec2(5.0, faceY + 5.0), vec2(w - 10.0, h - 10.0), radius - 5.0, pixel));

    // The body's edge lies inside it, as a rectangle's border does.
    float bodyTopY = faceY + 13.0, bodyHeight = h - 26.0;
    vec4 body = gradient(p.y, bodyTopY, bodyHeight, bodyTop, bodyMiddle, bodyBottom, 0.55);
    float inside = cover(p, vec2(16.0, bodyTopY + 3.0), vec2(w - 32.0, bodyHeight - 6.0), radius - 16.0, pixel);
    color = over(color, mix(bodyEdge, body, inside)
                            * cover(p, vec2(13.0, bodyTopY), vec2(w - 26.0, bodyHeight), radius - 13.0, pixel));

    float glazeHeight = 0.42 * bodyHeight;
    color = over(color, vec4(glaze) * cover(p, vec2(23.0, bodyTopY + 6.0), vec2(w - 46.0, glazeHeight),
                                             min(radius - 13.0, 0.5 * glazeHeight), pixel));
    fragColor = color * qt_Opacity;
}
