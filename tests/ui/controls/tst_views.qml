import QtQuick
import QtTest
import Tolvane

Item {
    id: root

    width: 1080
    height: 1200

    ScrollBox {
        id: box

        width: 600
        height: 400
        property int scrolls: 0
        property int rows: 10
        onScrolled: scrolls++
        Column {
            Repeater {
                model: box.rows
                Rectangle {
                    width: 600
                    height: 200
                }
            }
        }
    }

    ScrollBox {
        id: strip

        x: 650
        width: 400
        height: 200
        horizontal: true
        vertical: false
        normalizedPosition: 1
        Row {
            Repeater {
                model: 6
                Rectangle {
                    width: 200
                    height: 200
                }
            }
        }
    }

    Picture {
        id: coin

        y: 500
        width: 128
        height: 128
        source: "art/ui/icons/coin"
    }

    Effects {
        id: fx

        y: 700
        width: 100
        height: 100
    }

    TestCase {
        name: "Views"
        when: windowShown

        function test_scroll_position_is_normalised_and_y_up() {
            compare(box.normalizedPosition, 1, "starts at the top");
            box.normalizedPosition = 0;
            compare(box.contentItem.mapToItem(box, 0, 0).y, -1600, "0 is the bottom");
            box.normalizedPosition = 0.5;
            compare(box.contentItem.mapToItem(box, 0, 0).y, -800);
            box.rows = 20;
            tryVerify(() => box.contentItem.mapToItem(box, 0, 0).y === -1800, 1000, "the view follows the growth");
            compare(box.normalizedPosition, 0.5, "content that grows keeps the position");
            box.rows = 10;
            box.height = 200;
            tryVerify(() => box.contentItem.mapToItem(box, 0, 0).y === -900, 1000, "and follows a resize");
            compare(box.normalizedPosition, 0.5);
            box.height = 400;
            const before = box.scrolls;
            mouseDrag(box, 300, 300, 0, -200);
            tryVerify(() => box.scrolls > before);
            verify(box.normalizedPosition < 0.5, "dragging up moves towards the bottom");
        }

        // A view laid out after its position is set (a screen that opens scrolled) keeps that position.
        function test_a_view_sized_late_opens_at_its_position() {
            const late = createTemporaryQmlObject(`
                import QtQuick
                import Tolvane
                ScrollBox {
                    width: 600
                    normalizedPosition: 0.25
                    Column {
                        Repeater {
                            model: 10
                            Rectangle { width: 600; height: 200 }
                        }
                    }
                }`, root);
            wait(0);
            late.height = 400;
            tryVerify(() => late.contentItem.mapToItem(late, 0, 0).y === -1200, 1000);
            compare(late.normalizedPosition, 0.25);
        }

        function test_horizontal_position_runs_from_the_left() {
            compare(strip.contentItem.mapToItem(strip, 0, 0).x, -800, "1 is the right end");
            strip.normalizedPosition = 0.25;
            compare(strip.contentItem.mapToItem(strip, 0, 0).x, -200);
            compare(strip.contentItem.mapToItem(strip, 0, 0).y, 0);
        }

        function test_pictures_load_by_address() {
            tryCompare(coin, "status", Image.Ready);
            verify(Theme.assetUrl("art/ui/icons/coin", ".svg").toString().endsWith("/assets/art/ui/icons/coin.svg"));
            verify(Theme.assetUrl("art/photo.png", ".svg").toString().endsWith("/assets/art/photo.png"));
            compare(Theme.assetUrl("file:///x.png", ".svg"), "file:///x.png");
        }

        // The engine maps each shader name the game uses to a property of Effects through this table.
        function test_every_shader_name_is_a_property_of_effects() {
            const request = new XMLHttpRequest();
            request.open("GET", Qt.resolvedUrl("../../../src/ui/effect_names.json"), false);
            request.send();
            const names = JSON.parse(request.responseText);
            verify(Object.keys(names).length >= 20);
            for (const shaderName in names) {
                // The engine may also derive the name by rule: drop the underscore, lower the first letter.
                compare(names[shaderName], shaderName[1].toLowerCase() + shaderName.slice(2));
                verify(fx[names[shaderName]] !== undefined, shaderName + " -> " + names[shaderName]);
            }
        }

        function test_effects_draw_only_when_a_value_is_off_neutral() {
            verify(!fx.offNeutral);
            const values = { shineLocation: 0.5, dissolve: 0.3, fadeAmount: 0.2, fade: 0.5, alpha: 0.5,
                outlineAlpha: 1, alphaOutlineBlend: 1, ghostBlend: 1, shakeUvSpeed: 2, blend: 1,
                hitEffectBlend: 1, contrast: 2, brightness: 0.2, hsvShift: 90, pinchUvAmount: 0.3,
                rotateUvAmount: 1, recharge: 0.5 };
            for (const name in values) {
                const neutral = fx[name];
                fx[name] = values[name];
                verify(fx.offNeutral, name);
                fx[name] = neutral;
                verify(!fx.offNeutral, name + " back at neutral");
            }
        }
    }
}
