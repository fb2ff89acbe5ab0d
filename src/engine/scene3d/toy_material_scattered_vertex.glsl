// The self-lit vertex stage of a scattered model: each copy placed and turned by its own matrix.
VARYING vec3 vLocal;
VARYING vec4 vColour;
VARYING vec2 vUV;
VARYING vec3 vNormal;

void MAIN()
{
    vLocal = VERTEX;
    vColour = COLOR;
    vUV = UV0;
    vNormal = mat3(INSTANCE_MODEL_MATRIX) * NORMAL;
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
