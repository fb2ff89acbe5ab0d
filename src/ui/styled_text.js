.pragma library

// Turns the game's text markup into Qt rich text, in one pass:
//   <color=#RRGGBB> or <color=#RRGGBBAA> or <color=name> ... </color>
//   <size=N> (canvas units) or <size=N%> (of the label's size) ... </size>
//   <uppercase> ... </uppercase>, <br>
// Tags may overlap; anything else is shown as written. Runs of blanks become no-break spaces, because rich
// text collapses them and icons are laid out in them.

// Devanagari is set in its own face: the Latin faces have no shaping tables for it, and asking them first
// costs a warning and a second lookup. A run takes everything after it up to the next letter of another
// script (blanks, digits, signs, emoji), since the layout counts those as part of the same script.
const devanagariLetters = "\\u0900-\\u097F\\u1CD0-\\u1CFF\\uA8E0-\\uA8FF";
const devanagariRun = new RegExp("[" + devanagariLetters + "][^A-Za-z\\u00C0-\\u024F\\u0370-\\u03FF\\u0400-\\u04FF]*", "g");
var devanagariFamily = "Lohit Devanagari";  // a var, so that templates can read it

const devanagariLetter = new RegExp("[" + devanagariLetters + "]");

function hasDevanagari(text) {
    return devanagariLetter.test(String(text));
}

// One line of text, escaped, its blanks kept and its Devanagari runs in their face.
function shapeLine(line) {
    let out = "";
    let last = 0;
    const setText = chunk => keepBlanks(escapeHtml(chunk));
    devanagariRun.lastIndex = 0;
    for (let run = devanagariRun.exec(line); run !== null; run = devanagariRun.exec(line)) {
        out += setText(line.substring(last, run.index));
        out += "<span style=\"font-family:'" + devanagariFamily + "'\">" + setText(run[0]) + "</span>";
        last = run.index + run[0].length;
    }
    return out + setText(line.substring(last));
}

const tagPattern = /<(\/?)(color|size|uppercase|br)\s*(?:=\s*"?([^>"]*)"?)?\s*\/?>/gi;

function escapeHtml(text) {
    return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

// Keeps the runs of blanks that rich text would collapse.
function keepBlanks(text) {
    return text.replace(/\t/g, "    ").replace(/ {2,}/g, run => "\u00A0".repeat(run.length));
}

// Rich text also drops a single blank at either end of a line.
function keepLineEnds(html) {
    return html.replace(/(^|<br>) /g, "$1\u00A0").replace(/ (<br>|$)/g, "\u00A0$1");
}

function colorValue(value) {
    if (/^#[0-9a-f]{6}$/i.test(value) || /^#[0-9a-f]{3}$/i.test(value))
        return value;
    if (/^#[0-9a-f]{8}$/i.test(value))  // RRGGBBAA as written in the game's texts; Qt reads AARRGGBB
        return "#" + value.substr(7, 2) + value.substr(1, 6);
    if (/^[a-z]+$/i.test(value))
        return value.toLowerCase();
    return null;
}

function sizeValue(value, baseSize, minimumSize) {
    const match = /^(\d+(?:\.\d+)?)\s*(%|px)?$/.exec(value);
    if (!match)
        return null;
    const amount = parseFloat(match[1]);
    const pixels = match[2] === "%" ? baseSize * amount / 100 : amount;
    return Math.max(minimumSize, Math.round(pixels));
}

function openTag(tag) {
    return tag.kind === "color" ? '<font color="' + tag.value + '">' : '<span style="font-size:' + tag.value + 'px">';
}

function closeTag(tag) {
    return tag.kind === "color" ? "</font>" : "</span>";
}

// True when the text holds nothing that needs rich text, so the cheaper plain layout shows it exactly.
function isPlain(text) {
    return !/[<\n\t]/.test(text) && !/ {2,}|^ | $/.test(text) && !hasDevanagari(text);
}

// A player's text as rich text: no markup is read, but it gets the same blanks and faces as the game's.
function plainToRichText(source) {
    return keepLineEnds(String(source).split("\n").map(shapeLine).join("<br>"));
}

// Which layout a label needs: plain text where it shows the text exactly, else rich text.
function needsRichText(text, plain) {
    return plain ? hasDevanagari(text) : !isPlain(text);
}

function toRichText(source, baseSize, minimumSize) {
    const text = String(source);
    let out = "";
    let open = [];  // colour and size tags in the order they were opened
    let uppercase = 0;
    let last = 0;
    const appendText = chunk => {
        const lines = (uppercase > 0 ? chunk.toUpperCase() : chunk).split("\n");
        out += lines.map(shapeLine).join("<br>");
    };
    const closeKind = kind => {
        const at = open.map(tag => tag.kind).lastIndexOf(kind);
        if (at < 0)
            return;
        const reopened = open.slice(at + 1);
        for (let i = open.length - 1; i >= at; --i)
            out += closeTag(open[i]);
        open = open.slice(0, at).concat(reopened);
        reopened.forEach(tag => out += openTag(tag));
    };
    tagPattern.lastIndex = 0;
    for (let match = tagPattern.exec(text); match !== null; match = tagPattern.exec(text)) {
        const closing = match[1] === "/";
        const kind = match[2].toLowerCase();
        const value = match[3] === undefined ? "" : match[3].trim();
        let handled = true;
        appendText(text.substring(last, match.index));
        if (kind === "br") {
            out += "<br>";
        } else if (kind === "uppercase") {
            uppercase = closing ? Math.max(0, uppercase - 1) : uppercase + 1;
        } else if (closing) {
            closeKind(kind);
        } else {
            const parsed = kind === "color" ? colorValue(value) : sizeValue(value, baseSize, minimumSize);
            if (parsed === null) {
                handled = false;
            } else {
                const tag = { kind: kind, value: parsed };
                open.push(tag);
                out += openTag(tag);
            }
        }
        if (!handled)
            appendText(match[0]);
        last = match.index + match[0].length;
    }
    appendText(text.substring(last));
    for (let i = open.length - 1; i >= 0; --i)
        out += closeTag(open[i]);
    return keepLineEnds(out);
}
