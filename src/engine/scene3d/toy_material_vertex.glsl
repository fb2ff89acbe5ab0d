// Object-space position, so that the burn pattern of a dissolve sticks to the thing as it moves; and the
// vertex colour; and where the maps land.
VARYING vec3 vLocal;
VARYING vec4 vColour;
VARYING vec2 vUV;

void MAIN()
{
    vLocal = VERTEX;
    vColour = COLOR;
    vUV = UV0;
}
