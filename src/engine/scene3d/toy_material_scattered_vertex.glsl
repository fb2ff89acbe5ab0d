// The self-lit vertex stage of a scattered model: each copy placed and turned by its own matrix.
#include "toy_material_self_lit_light.glsl"

void MAIN()
{
    lightVertex(VERTEX, COLOR, UV0, normalize(mat3(INSTANCE_MODEL_MATRIX) * NORMAL));
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
