import QtQuick
import QtQuick3D
import Tolvane.Engine

// The material of every kit form: vertex colours lit by a warm key and a cool fill with soft, wrapped
// shading, a touch of lacquer sheen, and the values the game drives on 3D things ("_BaseColor",
// "_EmissionColor", "_Emission", "_BaseMap", "_EmissionMap", "_Dissolve", "_Fade", "_FadeAmount", "_Alpha"
// as camelCase properties).
CustomMaterial {
    id: material

    property color baseColor: "white"        // multiplies the vertex colours
    property color emissionColor: "black"    // added light, for glows and turn marks
    property real emission: 1                // "_Emission": 0 switches the added light off, 1 on
    // Textures by asset address, laid on by the form's texture coordinates. The base map multiplies the
    // vertex colours and the base colour; the emission map multiplies the emission colour.
    property string baseMap: ""
    property string emissionMap: ""
    property int mapSize: 512                // pixels along the longer side of a drawn (SVG) map
    // Whether each map is laid on: most forms have none, and skip the lookups pixel by pixel.
    readonly property bool baseMapped: baseMap !== ""
    readonly property bool emissionMapped: emissionMap !== ""
    // 0 whole, 1 gone, burning away from a glowing edge. A material that is never burnt leaves it below 0
    // and draws without the burn pattern's work: a thing that can burn says so by giving it a value.
    property real dissolve: -1
    property color dissolveEdgeColor: "#F29E1F"
    property real dissolveScale: 3           // size of the burn pattern, per scene unit
    property real fade: 1                    // 1 visible, 0 invisible
    property real fadeAmount: 0              // 0 visible, 1 invisible
    property real alpha: 1
    property real sheen: 0.12                // lacquer highlight
    property real wrap: 0.45                 // how far light wraps round, for a soft toy look
    // Set to 0 on scenery whose model takes no shadows: the renderer leaves its shadow term undefined then.
    property real shadowed: 1

    // A map's texture is made only once the map is laid on: most forms have none, and a scene holds
    // hundreds of them. A texture that dies while its input still holds it calls back into the dying
    // material.
    Component.onDestruction: {
        material.baseTexture.texture = null;
        material.emissionTexture.texture = null;
    }
    property TextureInput baseTexture: TextureInput { texture: material.baseMapTexture }
    property TextureInput emissionTexture: TextureInput { texture: material.emissionMapTexture }
    property Texture baseMapTexture: null
    property Texture emissionMapTexture: null
    component MapTexture: Texture {
        id: map
        property string address
        property int drawnSize
        textureData: AssetTexture { address: map.address; drawnSize: map.drawnSize }
        generateMipmaps: true
        mipFilter: Texture.Linear
    }
    property Component mapMaker: Component { MapTexture {} }
    function makeMaps() {
        if (baseMapped && !baseMapTexture)
            baseMapTexture = mapMaker.createObject(material, { address: Qt.binding(() => material.baseMap),
                                                               drawnSize: Qt.binding(() => material.mapSize) });
        if (emissionMapped && !emissionMapTexture)
            emissionMapTexture = mapMaker.createObject(material, { address: Qt.binding(() => material.emissionMap),
                                                                   drawnSize: Qt.binding(() => material.mapSize) });
    }
    onBaseMappedChanged: makeMaps()
    onEmissionMappedChanged: makeMaps()
    Component.onCompleted: makeMaps()

    readonly property real netOpacity: alpha * fade * (1 - fadeAmount)

    // Self-lit (the low graphics level), the material draws unshaded and lights itself from the scene's
    // shared light values: the same look without the renderer's costly lit path, and without shadows.
    readonly property bool selfLit: ToyLights.selfLit
    property vector3d keyDirection: ToyLights.keyDirection
    property color keyColor: ToyLights.keyColor
    property real keyBrightness: ToyLights.keyBrightness
    property vector3d fillDirection: ToyLights.fillDirection
    property color fillColor: ToyLights.fillColor
    property real fillBrightness: ToyLights.fillBrightness
    property color ambientColor: ToyLights.ambientColor

    // A plain surface, neither mapped nor ever burnt, takes the stages that leave the lookups and the burn
    // pattern out: most of the scene, and the bulk of a software-drawn frame.
    readonly property bool plain: !baseMapped && !emissionMapped && dissolve < 0

    shadingMode: selfLit ? CustomMaterial.Unshaded : CustomMaterial.Shaded
    // The snippets share their common parts by include lines, which ShaderSources puts in.
    vertexShader: ShaderSources.expanded(Qt.resolvedUrl(selfLit ? "toy_material_self_lit_vertex.glsl" : "toy_material_vertex.glsl"))
    fragmentShader: ShaderSources.expanded(Qt.resolvedUrl("toy_material_" + (selfLit ? "self_lit_" : "") + (plain ? "plain_" : "")
                                                          + "fragment.glsl"))
    // A burning surface draws with the see-through ones: the depth drawn first would keep its whole shape and
    // hide what lies behind the parts burnt away.
    readonly property bool blended: netOpacity < 0.999 || dissolve > 0
    sourceBlend: blended ? CustomMaterial.SrcAlpha : CustomMaterial.NoBlend
    destinationBlend: blended ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
}
