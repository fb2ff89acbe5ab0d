// The lit path of a plain surface: no maps, never burnt.
#define TOY_PLAIN
#include "toy_material_fragment.glsl"
