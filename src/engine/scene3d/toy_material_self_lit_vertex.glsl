// As the lit path's vertex stage, and the self-lit light worked out here for the fragment stage.
#include "toy_material_self_lit_light.glsl"

void MAIN()
{
    lightVertex(VERTEX, COLOR, UV0, normalize(NORMAL_MATRIX * NORMAL));
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
