import QtQuick
import QtTest
import Tolvane

// What the shaders draw, read back from the window's pixels. Needs a real GPU context (Xvfb), since the
// software renderer of the offscreen platform draws no shader effects.
Item {
    id: root

    width: 600
    height: 300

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
    }
}
