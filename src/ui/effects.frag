#version 440
// Every value-driven effect of the kit in one pass, so that one item can carry several at once (a card is
// outlined, shines, flashes when hit and dissolves). Each effect is off at its neutral value.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 inner;  // the item's own rectangle inside the padded texture: x, y, width, height
    vec2 texel;  // one canvas unit in texture coordinates
    float time;
    float shineLocation;
    vec4 shineColor;
    float shineWidth;
    float shineGlow;
    float dissolve;
    float fadeAmount;
    float fade;
    vec4 burnColor;
    float alpha;
    float outlineAlpha;
    float outlineGlow;
    float outlineWidth;
    vec4 outlineColor;
    float alphaOutlineBlend;
    float ghostTransparency;
    float ghostColorBoost;
    float ghostBlend;
    float shakeUvSpeed;
    float shakeUvX;
    float shakeUvY;
    float blend;
    float hitEffectBlend;
    vec4 hitColor;
    float contrast;
    float brightness;
    float hsvShift;
    float pinchUvAmount;
    float rotateUvAmount;
    float recharge;
    vec4 rechargeColor;
};
layout(binding = 1) uniform sampler2D source;

const float TAU = 6.28318530718;

float hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

// Smooth value noise in 0..1, for dissolves that eat the picture in blotches.
float noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), u.x),
               u.y);
}

float blotches(vec2 itemUv) {
    return 0.6 * noise(itemUv * 7.0) + 0.3 * noise(itemUv * 17.0) + 0.1 * noise(itemUv * 41.0);
}

vec2 toItem(vec2 uv) {
    return (uv - inner.xy) / inner.zw;
}

vec2 fromItem(vec2 itemUv) {
    return itemUv * inner.zw + inner.xy;
}

// Moves where the picture is read from: shake, pinch towards the centre and rotation about it.
vec2 distort(vec2 itemUv) {
    vec2 p = itemUv - 0.5;
    if (rotateUvAmount != 0.0) {
        float c = cos(rotateUvAmount);
        float s = sin(rotateUvAmount);
        p = vec2(c * p.x - s * p.y, s * p.x + c * p.y);
    }
    if (pinchUvAmount != 0.0)  // draws the middle in towards the centre; the rim stays put
        p *= pow(clamp(length(p) * 2.0, 0.001, 1.0), -pinchUvAmount);
    if (shakeUvSpeed != 0.0)
        p += vec2(sin(time * shakeUvSpeed * 23.0) * shakeUvX, sin(time * shakeUvSpeed * 29.0 + 1.7) * shakeUvY) * 0.01;
    return p + 0.5;
}

vec4 sampleItem(vec2 itemUv) {
    vec2 uv = fromItem(itemUv);
    if (uv.x < 0.0 || uv.y < 0.0 || uv.x > 1.0 || uv.y > 1.0)
        return vec4(0.0);
    return texture(source, uv);
}

// The largest alpha within `radius` canvas units, read on a ring of twelve points.
float ringAlpha(vec2 uv, float radius) {
    float most = 0.0;
    for (int i = 0; i < 12; ++i) {
        float a = float(i) * TAU / 12.0;
        vec2 at = uv + vec2(cos(a), sin(a)) * texel * radius;
        most = max(most, texture(source, clamp(at, 0.0, 1.0)).a);
    }
    return most;
}

vec3 hueShift(vec3 color, float degrees) {
    // Rotation about the grey axis, which shifts hue and keeps lightness.
    float a = radians(degrees);
    vec3 k = vec3(0.57735);
    float c = cos(a);
    return color * c + cross(k, color) * sin(a) + k * dot(k, color) * (1.0 - c);
}

// Eats the picture where the noise is under `amount`, with a burning rim just ahead of the hole.
vec4 burn(vec4 color, float n, float amount, float rim) {
    float gone = smoothstep(amount - 0.01, amount + 0.01, n);
    float edge = 1.0 - smoothstep(amount, amount + rim, n);
    vec3 rimColor = burnColor.rgb * color.a;
    color.rgb = mix(color.rgb, rimColor * 1.6, edge * step(0.001, rim));
    return color * gone;
}

void main() {
    vec2 itemUv = toItem(qt_TexCoord0);
    vec2 readUv = distort(itemUv);
    vec4 color = sampleItem(readUv);
    vec2 uv = fromItem(readUv);

    if (outlineAlpha > 0.0 || alphaOutlineBlend > 0.0) {
        float around = ringAlpha(uv, outlineWidth);
        float line = clamp(around - color.a, 0.0, 1.0) * outlineAlpha;
        float halo = clamp(ringAlpha(uv, outlineWidth * 2.5) * 0.6 + around * 0.4 - color.a, 0.0, 1.0) * alphaOutlineBlend;
        float glow = 1.0 + outlineGlow / 40.0;
        vec3 lineColor = min(outlineColor.rgb * glow, vec3(1.0));
        float cover = max(line, halo) * outlineColor.a;
        color = vec4(lineColor * cover, cover) + color * (1.0 - cover);
    }

    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    if (hsvShift != 0.0)
        color.rgb = clamp(hueShift(color.rgb, hsvShift), 0.0, color.a);
    color.rgb = (color.rgb - 0.5 * color.a) * contrast + 0.5 * color.a + brightness * color.a;
    color.rgb = clamp(color.rgb, 0.0, color.a);
    color.rgb = mix(color.rgb, vec3(grey), blend);

    if (ghostBlend > 0.0) {
        vec3 boosted = min(color.rgb * ghostColorBoost, vec3(color.a));
        float see = clamp(1.0 - ghostTransparency * (1.0 - grey), 0.0, 1.0);
        color = mix(color, vec4(boosted, color.a) * see, ghostBlend);
    }

    if (hitEffectBlend > 0.0)
        color.rgb = mix(color.rgb, hitColor.rgb * color.a, hitEffectBlend);

    if (shineColor.a > 0.0 && shineLocation > 0.0 && shineLocation < 1.0) {
        // A slanted band that enters at the left as the location leaves 0 and is gone when it reaches 1.
        float across = (itemUv.x + (1.0 - itemUv.y) * 0.35) / 1.35;
        float centre = mix(-shineWidth, 1.0 + shineWidth, shineLocation);
        float band = 1.0 - smoothstep(0.0, shineWidth, abs(across - centre));
        color.rgb += shineColor.rgb * shineColor.a * band * shineGlow * color.a;
        color.rgb = min(color.rgb, vec3(color.a));
    }

    if (recharge < 1.0) {
        float height = 1.0 - itemUv.y;
        float front = 1.0 - smoothstep(0.0, 0.04, abs(height - recharge));
        color.rgb *= mix(0.35, 1.0, step(height, recharge));
        color.rgb = mix(color.rgb, rechargeColor.rgb * color.a, front * 0.8);
    }

    float n = blotches(itemUv);
    if (fadeAmount > -0.1)
        color = burn(color, n, fadeAmount, 0.1);
    if (dissolve > 0.0)
        color = burn(color, n, dissolve, 0.08 * min(1.0, dissolve * 10.0));
    if (fade < 1.0)
        color *= smoothstep(1.0 - fade - 0.02, 1.0 - fade + 0.02, n * 0.98 + 0.01);

    fragColor = color * alpha * qt_Opacity;
}
