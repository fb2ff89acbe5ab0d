import QtQuick
import Tolvane

// The kit's toy material for the warriors' files: Quick 3D resolves a material's shader files against the
// file that uses it, so the paths are given from this folder.
ToyMaterial {
    vertexShader: "../engine/scene3d/toy_material_vertex.glsl"
    fragmentShader: "../engine/scene3d/toy_material_fragment.glsl"
}
