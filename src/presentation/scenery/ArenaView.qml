import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine
import "terrain.js" as Terrain

// An arena round a board: the sky behind, the arena's scenery, the lights of its setting, and the board
// laid under `boardRoot`. The camera looks at the board as the match's 3D rig does, and can be put
// overhead for the top view.
Item {
    id: arena
    width: parent ? parent.width : 540
    height: parent ? parent.height : 1170

    property string name: "Dandak"
    property bool night: false
    property bool topView: false
    default property alias board: boardRoot.data
    readonly property alias view: view
    // The camera that draws the match: the match's own when it brings one, else the arena's, which the hub
    // can switch to a flat (orthographic) lens.
    property bool orthographic: false
    property Camera matchCamera: null
    readonly property Camera camera: matchCamera ? matchCamera : orthographic ? flatCamera : perspectiveCamera
    readonly property alias boardRoot: boardRoot
    readonly property var scenery: dressing.item
    readonly property size daisSize: scenery ? scenery.daisSize : Qt.size(10, 10)
    readonly property var daisColours: scenery ? scenery.daisColours : ["#6E1423", "#2B2160"]
    // Where a wide dais leaves its top bare between the board's arms, the scenery lays mandalas of this radius.
    readonly property var daisMandalas: scenery && scenery.daisMandalas ? scenery.daisMandalas : []
    readonly property real daisMandalaRadius: scenery && scenery.daisMandalaRadius ? scenery.daisMandalaRadius : 1.5
    // The key light's strength by day and by night, and now; the sky manager settles them.
    property real dayLightBrightness: 1.25
    property real nightLightBrightness: 0.75
    property real keyBrightness: night ? nightLightBrightness : dayLightBrightness
    // Horizontal field of view kept on every screen, as the match's cameras keep it.
    property real horizontalFoV: 43
    // The graphics level: high draws shadows, smoothing and one of three finishing looks over the whole
    // arena (sunlit by day, scorched on the desert and the plateau by day, moonlit by night); low draws
    // neither shadows nor smoothing nor the finishing pass. The arena is made at the stored level, which
    // GraphicsSetting holds, and GraphicsLevel keeps it there.
    property bool highQuality: GraphicsSetting.high
    // Whether the depth of the whole scene goes first, so that each pixel is shaded once: at the high level,
    // whose lit pixels a software renderer pays dearly for. The low level's pixels mostly take on their
    // vertices' colour, and a second pass over every vertex costs more than it saves. The level the arena
    // opens at decides it for the arena's life (GraphicsLevel sets it as the arena wakes): turned off while
    // the arena shows, the renderer goes on drawing against a stale depth.
    property bool depthFirst: true
    // The end of a match drains the arena's colour: 0 in full colour, 1 grey (the match driver tweens it).
    property real greyWeight: 0
    readonly property string look: night ? "moonlit" : name === "Thar" || name === "Dakkhan" ? "scorched" : "sunlit"
    readonly property bool finished: highQuality && GraphicsInfo.api !== GraphicsInfo.Software
    // The share of the window's resolution that the 3D view draws at, smoothly scaled up to fill it: the
    // low level shades half the pixels.
    readonly property real renderScale: highQuality ? 1 : 0.7
    // The 3D view's size in units for each of its pixels: the arena's units are the canvas's, which the
    // window shows at a fraction of their number.
    readonly property real unitsPerPixel: 1 / (renderScale * Math.max(0.01, Theme.pixelsPerUnit(arena)))
    function drawnSize() {
        return Qt.size(Math.ceil(arena.width / unitsPerPixel), Math.ceil(arena.height / unitsPerPixel))
    }

    Behaviour {
        kind: "SkyManager"
        property real dayLightIntensityReduction: 0.1
        property color arrowsColorDay: "#6E1423"
        property color arrowsColorNight: "#F6D06F"
    }
    Behaviour {
        kind: "GraphicsLevel"
    }

    // Everything the arena draws, so that the grey of a match's end can take it all at once.
    Item {
        id: drawn

        anchors.fill: parent

        Item {
            id: content

            anchors.fill: parent

            ArenaSky {
                id: sky
                anchors.fill: parent
                night: arena.night
                dayColours: arena.scenery ? arena.scenery.skyDay : ["#7EC0C0", "#CFE3CF", "#F7EBCF"]
                nightColours: arena.scenery ? arena.scenery.skyNight : ["#0E0A26", "#1B1440", "#3A2466"]
                sunBeam: arena.scenery ? arena.scenery.sunBeam : true
                clouds: arena.scenery ? arena.scenery.clouds : true
            }

            View3D {
                id: view
                width: arena.drawnSize().width
                height: arena.drawnSize().height
                scale: arena.width / Math.max(1, width)
                transformOrigin: Item.TopLeft
                smooth: true
                camera: arena.camera
                environment: SceneEnvironment {
                    backgroundMode: SceneEnvironment.Transparent
                    // The finishing pass smooths the edges at the high level: multisampled, a software renderer
                    // would draw the scene at twice the cost.
                    antialiasingMode: arena.finished ? SceneEnvironment.NoAA : arena.highQuality ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
                    antialiasingQuality: SceneEnvironment.High
                    depthPrePassEnabled: arena.depthFirst
                }

                PerspectiveCamera {
                    id: perspectiveCamera
                    readonly property real distance: arena.scenery ? arena.scenery.cameraDistance : 13
                    // The top view comes down until the dais just fits the screen's width, or its height.
                    readonly property real topHeight: Math.max(
                        (arena.daisSize.width + 1.2) / (2 * Math.tan(arena.horizontalFoV * Math.PI / 360)),
                        (arena.daisSize.height + 1.2) / (2 * Math.tan(fieldOfView * Math.PI / 360)))
                    position: arena.topView ? Qt.vector3d(0, topHeight, 0.01) : Qt.vector3d(0, distance * 0.62, distance * 0.79)
                    eulerRotation.x: arena.topView ? -90 : -34
                    fieldOfView: 2 * Math.atan(Math.tan(arena.horizontalFoV * Math.PI / 360) * arena.height / arena.width) * 180 / Math.PI
                    clipNear: 0.3
                    clipFar: 400
                }
                // The same pose through a flat lens that keeps the board's width on every screen.
                OrthographicCamera {
                    id: flatCamera
                    position: perspectiveCamera.position
                    eulerRotation: perspectiveCamera.eulerRotation
                    horizontalMagnification: Math.max(1, view.width) / (arena.daisSize.width + 1.5)
                    verticalMagnification: horizontalMagnification
                    clipNear: 0.3
                    clipFar: 400
                }

                LightRig {
                    id: lights
                    night: arena.night
                    keyBrightness: arena.keyBrightness
                    // An arena's moon is silver rather than blue, over a deep indigo dark: night keeps its colours
                    // and its contrast instead of drowning in one blue.
                    keyColor: arena.night ? "#C2CCF2" : "#FFE0B0"
                    fillColor: arena.night ? "#2C2868" : "#9CC4FF"
                    ambientColor: arena.night ? "#12163A" : "#3A3450"
                    selfLit: !arena.highQuality
                    shadowSize: 12
                }
                Binding {
                    target: lights.key
                    property: "castsShadow"
                    value: arena.highQuality
                }

                Loader3D {
                    id: dressing
                    source: Qt.resolvedUrl(arena.name + "Scenery.qml")
                    onLoaded: {
                        item.night = Qt.binding(() => arena.night)
                        if ("detailed" in item)
                            item.detailed = Qt.binding(() => arena.highQuality)
                    }
                }

                // The board's dais: a carved stage in the arena's own stone on a wider plinth, with a gold band, a
                // gold inlay round its top and a rosette at each corner.
                Model {
                    id: dais
                    visible: arena.scenery !== null
                    castsShadows: false
                    readonly property real inlayX: arena.daisSize.width / 2 - 0.04
                    readonly property real inlayZ: arena.daisSize.height / 2 - 0.04
                    geometry: MergedMesh {
                        RoundedBoxMesh {
                            size: Qt.vector3d(arena.daisSize.width + 1.7, 0.34, arena.daisSize.height + 1.7)
                            radius: 0.12
                            offset.y: -0.66
                            colour: Qt.darker(arena.daisColours[0], 1.3)
                        }
                        RoundedBoxMesh {
                            size: Qt.vector3d(arena.daisSize.width + 0.08, 0.012, 0.07)
                            radius: 0.004
                            steps: 1
                            colour: "#F6D06F"
                            copies: [Qt.vector3d(0, -0.075, -dais.inlayZ), Qt.vector3d(0, -0.075, dais.inlayZ)]
                        }
                        RoundedBoxMesh {
                            size: Qt.vector3d(0.07, 0.012, arena.daisSize.height + 0.08)
                            radius: 0.004
                            steps: 1
                            colour: "#F6D06F"
                            copies: [Qt.vector3d(-dais.inlayX, -0.075, 0), Qt.vector3d(dais.inlayX, -0.075, 0)]
                        }
                        LatheMesh {
                            profile: [Qt.vector2d(0, 0.05), Qt.vector2d(0.16, 0.03), Qt.vector2d(0.22, 0), Qt.vector2d(0.2, -0.02)]
                            colours: ["#FFF0B0", "#F6D06F", "#B7862C"]
                            segments: 8
                            offset.y: -0.08
                            copies: [Qt.vector3d(-dais.inlayX, 0, -dais.inlayZ), Qt.vector3d(dais.inlayX, 0, -dais.inlayZ),
                                     Qt.vector3d(-dais.inlayX, 0, dais.inlayZ), Qt.vector3d(dais.inlayX, 0, dais.inlayZ)]
                        }
                        RoundedBoxMesh {
                            size: Qt.vector3d(arena.daisSize.width + 0.8, 0.6, arena.daisSize.height + 0.8)
                            radius: 0.15
                            offset.y: -0.5
                            colour: arena.daisColours[0]
                        }
                        RoundedBoxMesh {
                            size: Qt.vector3d(arena.daisSize.width + 0.95, 0.1, arena.daisSize.height + 0.95)
                            radius: 0.05
                            offset.y: -0.24
                            colour: "#F6D06F"
                        }
                        RoundedBoxMesh {
                            size: Qt.vector3d(arena.daisSize.width + 0.4, 0.12, arena.daisSize.height + 0.4)
                            radius: 0.06
                            offset.y: -0.14
                            colour: arena.daisColours[1]
                        }
                    }
                    materials: ToyMaterial {}
                }

                // The mandalas laid on the dais: a disc a shade lighter than the dais with a gold rim, an
                // eight-pointed star a shade darker and a gold boss, low enough that nothing on the board catches
                // on them, and far enough apart that each layer draws clean.
                Model {
                    id: mandalas
                    visible: arena.scenery !== null && arena.daisMandalas.length > 0
                    castsShadows: false
                    readonly property real r: arena.daisMandalaRadius
                    readonly property color ground: arena.daisColours[1]
                    geometry: MergedMesh {
                        LatheMesh {
                            // From the rim in to the centre, so that the faces look up.
                            profile: [Qt.vector2d(1.03 * mandalas.r, -0.09), Qt.vector2d(mandalas.r, -0.04), Qt.vector2d(0.93 * mandalas.r, -0.04),
                                      Qt.vector2d(0.9 * mandalas.r, -0.045), Qt.vector2d(0, -0.045)]
                            colours: ["#B7862C", "#F6D06F", "#D9A441", Qt.lighter(mandalas.ground, 1.12)]
                            segments: 24
                            copies: arena.daisMandalas
                        }
                        ExtrusionMesh {
                            outline: Terrain.star(8, 0.82 * mandalas.r, 0.4 * mandalas.r)
                            height: 0.02
                            bevel: 0.006
                            offset.y: -0.045
                            sideColour: Qt.darker(mandalas.ground, 1.3)
                            topColour: Qt.darker(mandalas.ground, 1.18)
                            copies: arena.daisMandalas
                        }
                        LatheMesh {
                            profile: [Qt.vector2d(0.21 * mandalas.r, -0.05), Qt.vector2d(0.2 * mandalas.r, -0.02),
                                      Qt.vector2d(0.12 * mandalas.r, -0.005), Qt.vector2d(0, 0.0)]
                            colours: ["#B7862C", "#F6D06F", "#FFF0B0"]
                            segments: 16
                            copies: arena.daisMandalas
                        }
                    }
                    materials: ToyMaterial {}
                }

                Node {
                    id: boardRoot
                    objectName: "boardRoot"
                }
            }
        }

        // The finishing pass: the sky and the board drawn once more through the look's grade.
        ShaderEffectSource {
            id: graded

            anchors.fill: parent
            visible: false
            sourceItem: arena.finished ? content : null
            hideSource: arena.finished
            textureSize: arena.drawnSize()
        }
        ShaderEffect {
            readonly property var grades: ({
                sunlit: {lift: Qt.vector4d(0.02, 0.01, -0.01, 0), gain: Qt.vector4d(1.04, 1.0, 0.95, 1),
                         saturation: 1.12, contrast: 1.06, vignette: Qt.vector4d(0.43, 0.08, 0.14, 1), strength: 0.28},
                scorched: {lift: Qt.vector4d(0.03, 0.0, -0.03, 0), gain: Qt.vector4d(1.06, 0.98, 0.88, 1),
                           saturation: 1.18, contrast: 1.1, vignette: Qt.vector4d(0.42, 0.15, 0.03, 1), strength: 0.35},
                moonlit: {lift: Qt.vector4d(-0.03, -0.02, 0.02, 0), gain: Qt.vector4d(0.9, 0.96, 1.12, 1),
                          saturation: 0.82, contrast: 1.22, vignette: Qt.vector4d(0.02, 0.02, 0.09, 1), strength: 0.78,
                          pool: Qt.vector4d(1.16, 1.05, 0.86, 1)}
            })
            readonly property var grade: grades[arena.look]
            property variant source: graded
            property vector4d lift: grade.lift
            property vector4d gain: grade.gain
            property real saturation: grade.saturation
            property real contrast: grade.contrast
            property vector4d vignetteColor: grade.vignette
            property real vignetteStrength: grade.strength
            // The warmth of the torch-lit middle of the screen, where the board lies; none by day.
            property vector4d pool: grade.pool ? grade.pool : Qt.vector4d(1, 1, 1, 1)
            property real aspect: arena.height / Math.max(1, arena.width)
            property vector2d texel: Qt.vector2d(1 / Math.max(1, graded.textureSize.width),
                                                 1 / Math.max(1, graded.textureSize.height))

            anchors.fill: parent
            visible: arena.finished
            fragmentShader: Theme.shaderUrl("arena_grade")
        }
        // Without the finishing pass, night still closes in round the board: the far ground and the near edge
        // of the view sink into the dark.
        Rectangle {
            anchors.fill: parent
            visible: arena.night && !arena.finished
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(0.02, 0.02, 0.09, 0.62) }
                GradientStop { position: 0.3; color: Qt.rgba(0.02, 0.02, 0.09, 0.0) }
                GradientStop { position: 0.75; color: Qt.rgba(0.02, 0.02, 0.09, 0.0) }
                GradientStop { position: 1.0; color: Qt.rgba(0.02, 0.02, 0.09, 0.5) }
            }
        }
    }
    GreyscalePass {
        anchors.fill: parent
        source: drawn
        weight: arena.greyWeight
    }
}
