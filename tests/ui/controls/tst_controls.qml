import QtQuick
import QtTest
import Tolvane

// Taps and drags reach the kit's controls through real pointer events on the window.
Item {
    id: root

    width: 1080
    height: 1600

    property var sounds: []
    property var heard: []
    property int taps: 0
    property int tapsBeneath: 0

    Connections {
        target: Theme
        function onSoundRequested(clip) {
            root.sounds.push(clip);
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.tapsBeneath++
    }

    KitButton {
        id: button

        x: 20
        y: 20
        label: "Play"
        pressSound: "sound/ui/play"
        onClicked: root.taps++
    }

    KitButton {
        id: small

        x: 700
        y: 20
        width: 60
        height: 60
        style: "icon"
        onClicked: root.taps++
    }

    Group {
        id: group

        y: 300
        width: 1080
        height: 200
        KitButton {
            id: grouped

            x: 20
            onClicked: root.taps++
        }
    }

    ToggleGroup {
        id: choices
    }
    Column {
        y: 600
        Toggle {
            id: first

            group: choices
            isOn: true
            onToggled: on => root.heard.push("first " + on)
        }
        Toggle {
            id: second

            group: choices
            onToggled: on => root.heard.push("second " + on)
        }
    }

    Slider {
        id: slider

        x: 300
        y: 600
        width: 600
        property var moves: []
        onMoved: value => moves.push(value)
    }

    Dropdown {
        id: dropdown

        x: 300
        y: 800
        width: 500
        readonly property var languages: ["English", "हिन्दी", "Español"]
        options: languages
        property var picks: []
        onChosen: index => picks.push(index)
    }

    TextEntry {
        id: entry

        x: 20
        y: 1400
        characterLimit: 5
        property var submits: []
        onSubmitted: text => submits.push(text)
    }

    TestCase {
        name: "Controls"
        when: windowShown

        function init() {
            root.sounds = [];
            root.heard = [];
            root.taps = 0;
            root.tapsBeneath = 0;
            button.interactable = true;
            group.interactable = true;
            group.blocksTouches = true;
            first.isOn = true;
            choices.allowSwitchOff = false;
            slider.interactable = true;
            slider.value = 0;
            slider.moves = [];
            dropdown.options = dropdown.languages;
            dropdown.currentIndex = 0;
            dropdown.open = false;
            dropdown.x = 300;
            dropdown.y = 800;
            dropdown.picks = [];
            root.heard = [];
        }

        function tapOn(item) {
            mouseClick(item, item.width / 2, item.height / 2);
        }

        function test_a_press_dips_sounds_and_clicks() {
            mousePress(button, button.width / 2, button.height / 2);
            verify(button.down);
            compare(root.sounds, ["sound/ui/play"]);
            mouseRelease(button, button.width / 2, button.height / 2);
            compare(root.taps, 1);
            compare(root.tapsBeneath, 0);
        }

        function test_a_disabled_button_takes_the_tap_and_does_nothing() {
            button.interactable = false;
            tapOn(button);
            compare(root.taps, 0);
            compare(root.sounds, []);
            compare(root.tapsBeneath, 0);
        }

        function test_a_small_button_is_still_a_full_touch_target() {
            mouseClick(small, -25, 30);
            compare(root.taps, 1);
        }

        function test_a_group_that_is_not_interactable_disables_its_controls() {
            group.interactable = false;
            verify(!grouped.live);
            tapOn(grouped);
            compare(root.taps, 0);
            compare(root.tapsBeneath, 0, "the group still blocks what lies beneath");
            group.interactable = true;
            verify(grouped.live);
            tapOn(grouped);
            compare(root.taps, 1);
        }

        function test_a_group_that_does_not_block_lets_taps_through() {
            group.blocksTouches = false;
            verify(grouped.live, "it does not look disabled");
            tapOn(grouped);
            compare(root.taps, 0);
            compare(root.tapsBeneath, 1);
        }

        function test_group_alpha_is_only_opacity() {
            group.alpha = 0.3;
            compare(group.opacity, 0.3);
            tapOn(grouped);
            compare(root.taps, 1);
            group.alpha = 1;
        }

        function test_toggle_group_turns_the_old_off_before_the_new_on() {
            tapOn(second);
            compare(root.heard, ["first false", "second true"]);
            verify(!first.isOn);
            compare(choices.current, second);
            first.isOn = true;
            compare(root.heard, ["first false", "second true", "second false", "first true"]);
        }

        function test_an_unchanged_toggle_fires_nothing() {
            first.isOn = true;
            tapOn(first);
            compare(root.heard, [], "the one that is on stays on");
            choices.allowSwitchOff = true;
            tapOn(first);
            compare(root.heard, ["first false"]);
            verify(!second.isOn);
        }

        function test_slider_reports_drags_not_code() {
            slider.value = 0.5;
            compare(slider.moves, []);
            mousePress(slider, 48, slider.height / 2);
            compare(slider.value, 0);
            mouseMove(slider, slider.width - 48, slider.height / 2);
            mouseRelease(slider, slider.width - 48, slider.height / 2);
            compare(slider.value, 1);
            compare(slider.moves, [0, 1]);
            slider.interactable = false;
            mouseClick(slider, slider.width / 2, slider.height / 2);
            compare(slider.value, 1);
        }

        function test_dropdown_opens_over_everything_and_chooses() {
            tapOn(dropdown);
            verify(dropdown.open);
            // The second option lies one row below the first, under the field.
            mouseClick(root, dropdown.x + 100, dropdown.y + dropdown.height + 30 + Theme.touchMinimum * 1.5);
            compare(dropdown.picks, [1]);
            compare(dropdown.currentIndex, 1);
            verify(!dropdown.open);
            tapOn(dropdown);
            mouseClick(root, dropdown.x + 100, dropdown.y + dropdown.height + 30 + Theme.touchMinimum * 1.5);
            compare(dropdown.picks, [1], "choosing the current option fires nothing");
            tapOn(dropdown);
            mouseClick(root, 1000, 1550);
            verify(!dropdown.open, "a tap outside closes it");
            compare(root.tapsBeneath, 0, "and reaches nothing else");
        }

        // The rows of an open list made under the item (each line can pick itself and knows its text).
        function rowsMade(item) {
            let made = typeof item.picked === "function" && item.modelData !== undefined ? 1 : 0;
            for (let i = 0; i < item.children.length; ++i)
                made += rowsMade(item.children[i]);
            return made;
        }

        function test_a_long_list_makes_only_the_rows_in_sight() {
            dropdown.options = Array.from({ length: 250 }, (_, i) => "Country " + i);
            dropdown.y = 100;
            tapOn(dropdown);
            verify(dropdown.open);
            waitForRendering(root);
            const made = rowsMade(root);
            verify(made >= 6 && made < 20, made + " rows made for 250 options");
            mouseClick(root, dropdown.x + 100, dropdown.y + dropdown.height + 30 + Theme.touchMinimum * 2.5);
            compare(dropdown.picks, [2], "a row in sight picks its option");
        }

        function test_a_list_opens_on_the_option_chosen() {
            dropdown.options = Array.from({ length: 250 }, (_, i) => "Country " + i);
            dropdown.currentIndex = 100;
            dropdown.y = 100;
            tapOn(dropdown);
            waitForRendering(root);
            mouseClick(root, dropdown.x + 100, dropdown.y + dropdown.height + 30 + Theme.touchMinimum * 1.5);
            compare(dropdown.picks, [101], "the row after the chosen one lies second");
        }

        function test_a_field_near_the_foot_opens_its_list_above() {
            // Clear of the text entry, which lies at the foot on the left.
            dropdown.x = 560;
            dropdown.y = root.height - dropdown.height - 20;
            tapOn(dropdown);
            verify(dropdown.open);
            // The last of the three options lies just above the field.
            mouseClick(root, dropdown.x + 100, dropdown.y - 6 - 14 - Theme.touchMinimum * 0.5);
            compare(dropdown.picks, [2]);
        }

        function test_a_hidden_dropdown_leaves_no_list_behind() {
            tapOn(dropdown);
            verify(dropdown.open);
            dropdown.visible = false;
            verify(!dropdown.open);
            dropdown.visible = true;
            tapOn(button);
            compare(root.taps, 1, "nothing is left covering the screen");
        }

        function test_text_entry_limits_and_submits() {
            tapOn(entry);
            for (const letter of "arjun!!")
                keyClick(letter);
            compare(entry.text, "arjun");
            keyClick(Qt.Key_Return);
            compare(entry.submits, ["arjun"]);
        }
    }
}
