import QtQuick
import Tolvane

// Each value the game drives on a picture's effect, held at a telling value.
Panel {
    style: "lacquer"
    title: "Effects"
    height: tiles.columns === 4 ? 1250 : 1850

    Grid {
        id: tiles

        anchors.horizontalCenter: parent.horizontalCenter
        columns: parent.width >= 4 * 190 + 3 * columnSpacing ? 4 : 3
        columnSpacing: 12
        rowSpacing: 22

        KitEffectTile {
            name: "Shine"
            effects.shineLocation: 0.45
        }
        KitEffectTile {
            name: "Dissolve"
            effects.dissolve: 0.45
        }
        KitEffectTile {
            name: "Burn"
            icon: "art/ui/icons/coin"
            effects.fadeAmount: 0.35
        }
        KitEffectTile {
            name: "Fade"
            effects.fade: 0.5
        }
        KitEffectTile {
            name: "Alpha"
            effects.alpha: 0.4
        }
        KitEffectTile {
            name: "Outline"
            effects.outlineAlpha: 1
            effects.outlineGlow: 30
        }
        KitEffectTile {
            name: "Glow"
            effects.alphaOutlineBlend: 1
            effects.outlineColor: Theme.saffronLight
        }
        KitEffectTile {
            name: "Ghost"
            effects.ghostBlend: 1
            effects.ghostColorBoost: 1.6
            effects.ghostTransparency: 0.8
        }
        KitEffectTile {
            name: "Shake"
            icon: "art/ui/icons/coin"
            effects.shakeUvSpeed: 2.8
            effects.shakeUvY: 3
        }
        KitEffectTile {
            name: "Grey"
            effects.blend: 1
        }
        KitEffectTile {
            name: "Hit"
            effects.hitEffectBlend: 0.6
        }
        KitEffectTile {
            name: "Contrast"
            effects.contrast: 2
            effects.brightness: 0.1
        }
        KitEffectTile {
            name: "Hue"
            effects.hsvShift: 130
        }
        KitEffectTile {
            name: "Pinch"
            effects.pinchUvAmount: 0.4
        }
        KitEffectTile {
            name: "Rotate"
            effects.rotateUvAmount: 0.6
        }
        KitEffectTile {
            name: "Recharge"
            effects.recharge: 0.55
        }
    }
}
