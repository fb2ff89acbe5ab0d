// As the lit path's vertex stage, with the scene-space normal that the self-lit light needs.
VARYING vec3 vLocal;
VARYING vec4 vColour;
VARYING vec2 vUV;
VARYING vec3 vNormal;

void MAIN()
{
    vLocal = VERTEX;
    vColour = COLOR;
    vUV = UV0;
    vNormal = NORMAL_MATRIX * NORMAL;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
