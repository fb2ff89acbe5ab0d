// The self-lit stage of a plain surface: no maps, never burnt; its vertices work out its colour.
#define TOY_PLAIN
#include "toy_material_self_lit_fragment.glsl"
