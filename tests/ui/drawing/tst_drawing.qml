import QtQuick
import QtTest
import Tolvane

// What the shaders draw, read back from the window's pixels. Needs a real GPU context (Xvfb), since the
// software renderer of the offscreen platform draws no shader effects.
Item {
    id: root

    width: 600
    height: 560

    Picture {
        id: bar

        width: 128
        height: 128
        source: "art/ui/knob"
        fillMethod: "horizontal"
        fillAmount: 0.5
    }

    Picture {
        id: timer

        x: 150
        width: 128
        height: 128
        source: "art/ui/knob"
        fillMethod: "radial"
        fillOrigin: 2
        fillAmount: 0.25
    }

    Effects {
        id: fx

        x: 300
        width: 100
        height: 100
        Rectangle {
            anchors.fill: parent
            color: "#F29E1F"
        }
    }

    // A button's face from its shader beside the same face from rectangles, as the software renderer draws it.
    component FaceFrame: Item {
        property alias face: face

        width: 300
        height: 150
        KitButtonFace {
            id: face

            x: 10
            y: 10
            width: 260
            height: 120
            tones: [Theme.saffronLight, Theme.saffron, Theme.saffronDark]
        }
    }
    FaceFrame {
        id: shadedFace

        y: 300
    }
    FaceFrame {
        id: plainFace

        x: 300
        y: 300
        face.shaded: false
    }

    TestCase {
        name: "Drawing"
        when: windowShown

        // True where the white window shows through: the picture drew nothing there.
        function bare(item, x, y) {
            const c = grabImage(item).pixel(x, y);
            return c.r > 0.98 && c.g > 0.98 && c.b > 0.98;
        }

        function test_a_horizontal_fill_shows_only_its_start() {
            tryVerify(() => !bare(bar, 30, 64));
            verify(bare(bar, 98, 64));
            bar.fillOrigin = 1;
            tryVerify(() => !bare(bar, 98, 64));
            verify(bare(bar, 30, 64));
        }

        function test_a_radial_fill_runs_clockwise_from_its_origin() {
            tryVerify(() => !bare(timer, 90, 40), 5000, "the first quarter after the top");
            verify(bare(timer, 40, 40), "the last quarter is empty");
            verify(bare(timer, 90, 90));
        }

        function test_grey_and_dissolve_change_the_pixels() {
            fx.blend = 1;
            tryVerify(() => {
                const c = grabImage(fx).pixel(50, 50);
                return !bare(fx, 50, 50) && Math.abs(c.r - c.g) < 0.02 && Math.abs(c.g - c.b) < 0.02;
            });
            fx.blend = 0;
            fx.dissolve = 1;
            tryVerify(() => bare(fx, 50, 50));
            fx.dissolve = 0;
            tryVerify(() => !bare(fx, 50, 50));
        }

        // The shader draws what the rectangles draw, up to the smoothing of their edges: round, pressed,
        // and greyed.
        function test_a_button_face_draws_as_its_rectangles_do_data() {
            return [{
                    "tag": "round",
                    "radius": 54,
                    "faceY": 0,
                    "live": true
                }, {
                    "tag": "pressed",
                    "radius": 34,
                    "faceY": 9,
                    "live": true
                }, {
                    "tag": "greyed",
                    "radius": 34,
                    "faceY": 0,
                    "live": false
                }];
        }
        function test_a_button_face_draws_as_its_rectangles_do(data) {
            for (const frame of [shadedFace, plainFace]) {
                frame.face.radius = data.radius;
                frame.face.faceY = data.faceY;
                frame.face.live = data.live;
            }
            let shaded, plain, apart = 0, drawn = 0;
            tryVerify(() => {
                shaded = grabImage(shadedFace);
                plain = grabImage(plainFace);
                return !bare(shadedFace, 140, 70);
            });
            for (let y = 0; y < 150; y += 2)
                for (let x = 0; x < 300; x += 2) {
                    const a = shaded.pixel(x, y), b = plain.pixel(x, y);
                    if (Math.max(Math.abs(a.r - b.r), Math.abs(a.g - b.g), Math.abs(a.b - b.b)) > 0.1)
                        ++apart;
                    if (b.r < 0.98 || b.g < 0.98 || b.b < 0.98)
                        ++drawn;
                }
            verify(drawn > 2000, "the rectangles drew the face");
            verify(apart < drawn * 0.01, apart + " of " + drawn + " pixels apart");
        }
    }
}
