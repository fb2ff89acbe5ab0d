import QtQuick
import QtTest
import Tolvane
import "../../../src/ui/styled_text.js" as StyledText

TestCase {
    name: "StyledText"

    function nbsp(n) {
        return "\u00A0".repeat(n);
    }

    function test_markup_data() {
        return [
            { tag: "colour", text: "<color=#A4FF00>+250</color> coins", rich: '<font color="#A4FF00">+250</font> coins' },
            { tag: "colour with alpha is reordered for Qt", text: "<color=#ffdd55ff>x</color>", rich: '<font color="#ffffdd55">x</font>' },
            { tag: "size in units", text: "<size=40>big</size>", rich: '<span style="font-size:40px">big</span>' },
            { tag: "size in percent of the label", text: "<size=85%>small</size>", rich: '<span style="font-size:85px">small</span>' },
            { tag: "size never under the minimum", text: "<size=10>tiny</size>", rich: '<span style="font-size:30px">tiny</span>' },
            { tag: "line breaks", text: "one<br>two\nthree", rich: "one<br>two<br>three" },
            { tag: "uppercase", text: "<uppercase>day</uppercase> one", rich: "DAY one" },
            { tag: "runs of blanks are kept", text: "a   b", rich: "a" + nbsp(3) + "b" },
            { tag: "blanks at the ends are kept", text: " a ", rich: nbsp(1) + "a" + nbsp(1) },
            { tag: "overlapping tags close and reopen", text: "<color=red>a<size=50>b</color>c</size>",
              rich: '<font color="red">a<span style="font-size:50px">b</span></font><span style="font-size:50px">c</span>' },
            { tag: "unclosed tags are closed", text: "<color=#112233>open", rich: '<font color="#112233">open</font>' },
            { tag: "stray closing tags vanish", text: "a</color>b", rich: "ab" },
            { tag: "other markup is shown as written", text: "<b>x</b> & <i>", rich: "&lt;b&gt;x&lt;/b&gt; &amp; &lt;i&gt;" },
            { tag: "a bad colour is shown as written", text: "<color=#12>x", rich: "&lt;color=#12&gt;x" },
            { tag: "devanagari gets its own face, with the signs after it", text: "Day · तोलवाने! 🎉 <b>",
              rich: "Day · <span style=\"font-family:'Lohit Devanagari'\">तोलवाने! 🎉 &lt;</span>b&gt;" },
            { tag: "quotes cannot break out of an attribute", text: '<color="red">"q"</color>', rich: '<font color="red">&quot;q&quot;</font>' }
        ];
    }

    function test_markup(data) {
        compare(StyledText.toRichText(data.text, 100, 30), data.rich);
    }

    function test_plain_detection() {
        verify(StyledText.isPlain("Ravi 42"));
        verify(!StyledText.isPlain("Ravi  42"));
        verify(!StyledText.isPlain("<br>"));
        verify(!StyledText.isPlain("a\nb"));
        verify(!StyledText.isPlain("नमस्ते"));
    }

    Label {
        id: typed

        plain: true
        text: "<color=red>Ravi</color>   <b>"
    }

    Label {
        id: styled

        size: "title"
        text: "<size=50%>half</size>"
    }

    function test_label_keeps_what_the_game_wrote() {
        compare(typed.text, "<color=red>Ravi</color>   <b>");
        verify(!typed.richText);
        verify(styled.richText);
        compare(styled.text, "<size=50%>half</size>");
        compare(styled.pixelSize, Theme.textSize("title"));
    }

    function test_named_and_numbered_sizes() {
        compare(Theme.textSize("body"), Theme.textSizes.body);
        compare(Theme.textSize(72), 72);
        compare(Theme.textSize(12), Theme.minimumTextSize);
        compare(Theme.textSize("nonsense"), Theme.textSizes.body);
    }
}
