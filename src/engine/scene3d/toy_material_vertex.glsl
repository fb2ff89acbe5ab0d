// Object-space position, so that the burn pattern of a dissolve sticks to the thing as it moves; and the
// vertex colour, times the instance's tint.
VARYING vec3 vLocal;
VARYING vec4 vColour;

void MAIN()
{
    vLocal = VERTEX;
    vColour = COLOR;
}
