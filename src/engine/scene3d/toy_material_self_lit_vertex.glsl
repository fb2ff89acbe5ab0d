// As the lit path's vertex stage, and the self-lit light worked out here for the fragment stage: lit by the
// vertex, since the forms are faceted, so the light hardly changes across a face, and a software renderer
// pays for every instruction per pixel. For a plain surface (no maps, never burnt) the vertex works out the
// whole colour, in display colour, and the pixel only takes it on.
VARYING vec3 vLocal;
VARYING vec4 vColour;
VARYING vec2 vUV;
VARYING vec3 vLight;
VARYING vec3 vShine;
VARYING vec4 vPlain;

float wrapped(vec3 normal, vec3 toLight)
{
    return max(0.0, (dot(normal, toLight) + wrap) / (1.0 + wrap));
}

// Passes the vertex's own values on, and its light for a normal in scene space.
void lightVertex(vec3 vertex, vec4 colour, vec2 uv, vec3 normal)
{
    vLocal = vertex;
    vColour = colour;
    vUV = uv;
    vec3 toKey = normalize(keyDirection);
    vec3 key = keyColor.rgb * keyBrightness;
    vLight = ambientColor.rgb * (0.7 + 0.3 * normal.y) + key * wrapped(normal, toKey)
        + fillColor.rgb * fillBrightness * wrapped(normal, normalize(fillDirection));
    // The camera is far from the board: its direction stands for the view from every point.
    vec3 halfway = normalize(toKey - CAMERA_DIRECTION);
    vShine = key * pow(max(dot(normal, halfway), 0.0), 24.0) * sheen;
    vec4 surface = colour * baseColor;
    // The renderer's tone mapping does not reach an unshaded material: back to display colour here.
    vPlain = vec4(pow(clamp(surface.rgb * vLight + vShine + emissionColor.rgb * emission, 0.0, 1.0), vec3(1.0 / 2.2)),
                  surface.a * alpha * fade * (1.0 - fadeAmount));
}

void MAIN()
{
    lightVertex(VERTEX, COLOR, UV0, normalize(NORMAL_MATRIX * NORMAL));
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
