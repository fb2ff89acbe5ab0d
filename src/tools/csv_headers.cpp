/*
 * Builds the header lines of the two log files as ordered lists of names. The summary line is
 * three parts joined in a fixed order, and the title line is derived from it by looking for anchor
 * names. CsvManager writes these lines when it creates a file and later finds columns by the names
 * it reads back, so the spelling and order here fix the layout of new files, while existing files
 * keep the header they have. No name may contain a comma, because the lines are joined and split
 * at commas.
 */
#include "tools/csv_headers.h"

#include <utility>
#include <vector>

namespace {

// The eleven event columns, counted, then as success shares, then as successes.
const QStringList kEventColumns = {"Roll1or6 Event",
                                   "Near Winning Event",
                                   "Near Winning Event-Human",
                                   "Near Winning Event-Bot1",
                                   "Near Winning Event-Bot2",
                                   "Pawn Capture Event",
                                   "Release Subsequent Pawn Event",
                                   "Separation Reduction Far Event",
                                   "Separation Reduction Near Event",
                                   "Stop Progression Event",
                                   "Never Six Event"};

// The first 93 columns of the summary: 14 about the match, 22 event columns, 6 NWS columns, 9 on
// released pawns and 42 more. Inserting a name here moves every card and seat column to the right.
QStringList GeneralColumns() {
    QStringList names = {"S. No.",
                         "Layout Type",
                         "Phase No.",
                         "No. of Players",
                         "No. of Pawns per Players",
                         "Total Turns taken",
                         "Match Duration (seconds)",
                         "Rolls Per Turn",
                         "Rolls Range",
                         "Winner",
                         "Max trailed Steps",
                         "WRNG Event Clashes",
                         "Margin of Victory - 1st vs 2nd",
                         "Margin of Victory - 2nd vs 3rd"};
    // The same eleven names go in twice, at columns 14 to 24 and 25 to 35 counted from 0. Only the
    // order of writing tells them apart: the first write of "Roll1or6 Event" lands in column 14,
    // the second in 25. `SeatColumns` adds the third set.
    names << kEventColumns << kEventColumns;
    names << "NWS Event triggers for first player"
          << "NWS Event triggers for Second player"
          << "NWS Event triggers for Third player"
          << "Both Pawns are NWS for first player"
          << "Both Pawns are NWS for Second player"
          << "Both Pawns are NWS for Third player";
    // Gives three columns for one seat before the next seat starts. "Release Power Used by Human"
    // comes out of this pattern and is also an anchor in `SummaryTitleCells`, so changing the
    // pattern would lose a title and shift the later ones.
    for (const char* seat : {"Human", "Bot1", "Bot2"})
        names << QString("Release Power Used by %1").arg(seat) << QString("First Time %1").arg(seat)
              << QString("Second Time %1").arg(seat);
    // Among these names "Non Dice AI" and both "Human" entries are anchors. The two runs of Human,
    // Bot1, Bot2 carry equal names and differ only by the group title above them.
    names << "Rolls for GTH of Last Pawn - Winner"
          << "Rolls for GTH of Last Pawn - Human"
          << "Rolls for GTH of Last Pawn - Bot1"
          << "Rolls for GTH of Last Pawn - Bot2"
          << "Non Dice AI"
          << "Caused by Dice AI"
          << "Total"
          << "Percentage Captures by AI"
          << "Total captures by human"
          << "Total captures by bots"
          << "No. of times more than 2 pawns captured"
          << "Captures before tolvane"
          << "Captures after tolvane"
          << "Captures up to first seven cells"
          << "Count of pawn on SAFE cell"
          << "Count of pawn on SPRING cell"
          << "Count of pawn on IMPRIOSON cell"
          << "Count of pawn on CAUGHT cell"
          << "Count of pawn on SPIKE cell"
          << "Count of obstacles triggered"
          << "Count of acquired powers"
          << "Count of used acquired powers"
          << "Percentage of used acquired powers"
          << "Used acquired powers"
          << "Unused acquired powers"
          << "First Quartile Powers Use Turn"
          << "Second Quartile Powers Use Turn"
          << "Third Quartile Powers Use Turn"
          << "All Power Use Turn"
          << "Human"
          << "Bot1"
          << "Bot2"
          << "Human"
          << "Bot1"
          << "Bot2"
          << "BPS Capture Total"
          << "BPS Release Total"
          << "BPS GTH Total"
          << "Total no. of times BPS triggered"
          << "Percentage of times BPS triggered"
          << "Rolls requiring BPS"
          << "Power Clashes";
    return names;
}

// A card kind's block: its count, unused count and use turn; a full block adds the usage columns, the
// trigger pairs and the totals.
void AddCardBlock(QStringList& names, const QString& kind, const std::vector<int>& triggers, bool full) {
    // Each block opens with these three columns, and they are all that a kind without triggers
    // gets when `full` is false.
    names << QString("Number of %1 Cards").arg(kind) << QString("Unused %1 Cards").arg(kind)
          << QString("%1 Use Turn").arg(kind);
    // A full block has 10 columns plus two for each trigger: Release with triggers 1 and 2 gets
    // 14, Shield with one trigger gets 12.
    if (full)
        names << QString("%1 Usable Count").arg(kind) << QString("%1 Total Use Turn").arg(kind)
              << QString("%1 Use Count").arg(kind);
    // Each entry adds a trigger column and a success column side by side, such as "Release1
    // Triggers" and "Release1 Success". A number that is repeated in the list repeats both names.
    for (int k : triggers) {
        names << QString("%1%2 Triggers").arg(kind).arg(k);
        // Revive's success column is spelled without the blank in every file written so far.
        names << (kind == "Revive" ? QString("Revive1Success") : QString("%1%2 Success").arg(kind).arg(k));
    }
    // Totals follow the trigger pairs and are left out when there are none to add up.
    if (!triggers.empty())
        names << QString("Total %1 Trigg").arg(kind) << QString("Total %1 Trigg Success").arg(kind);
    if (full)
        names << QString("%1 Stolen/Swapped Count").arg(kind)
              << QString("%1 Stolen/Swapped Unused Count").arg(kind);
}

QStringList CardColumns() {
    // `fiveTwice` ends in a second 5 on purpose of layout: Arrows gets "Arrows5 Triggers" and
    // "Arrows5 Success" twice, as separate columns filled by the first and second write of the
    // name.
    const std::vector<int> five{1, 2, 3, 4, 5}, fiveTwice{1, 2, 3, 4, 5, 5}, four{1, 2, 3, 4},
        seven{1, 2, 3, 4, 5, 6, 7};
    // A list of pairs rather than a map, because the order of the entries is the order of the
    // blocks in the file. The 17 kinds have 67 triggers between them, which makes 17 x 10 + 2 x 67
    // = 304 columns.
    const std::vector<std::pair<QString, std::vector<int>>> full = {
        {"Release", {1, 2}},    {"Shield", {1}},   {"Fence", {1}},         {"Revive", {1}},
        {"Arrows", fiveTwice},  {"Doubler", five}, {"Tripler", fiveTwice}, {"PlusThree", fiveTwice},
        {"PlusSix", fiveTwice}, {"Twice", five},   {"Thrice", five},       {"High", seven},
        {"Low", four},          {"Even", four},    {"Odd", four},          {"Swap", {1, 2}},
        {"Steal", {1, 2}}};
    QStringList names;
    for (const auto& [kind, triggers] : full) AddCardBlock(names, kind, triggers, true);
    // Three columns for each of these kinds, 12 in all.
    for (const char* kind : {"Crush", "Freeze", "Bulldoze", "Backwards"})
        AddCardBlock(names, kind, {}, false);
    // Not a full block, yet it has triggers: 3 opening columns, 14 for the seven pairs and 2
    // totals make 19. That brings the card part to 304 + 12 + 19 = 335.
    AddCardBlock(names, "Cheatdice", seven, false);
    return names;
}

// The last 53 columns of the summary. Several names repeat ones from `GeneralColumns`, so a writer
// reaches them only after it has written the earlier occurrences.
QStringList SeatColumns() {
    QStringList names = {"Power Used",          "Total Rolls",         "Human Rolls",
                         "Bot1 Rolls",          "Bot2 Rolls",          "Human Character Name",
                         "Bot1 Character Name", "Bot2 Character Name", "Human Position",
                         "Bot1 Position",       "Bot2 Position"};
    names << kEventColumns;
    names << "Rolls for Subsequent Pawn - Human"
          << "Rolls for Subsequent Pawn - Bot1"
          << "Rolls for Subsequent Pawn - Bot2";
    // Three groups with identical names, one for each of the three capture titles. They are the
    // second to fourth occurrences of "Non Dice AI" in the summary, after the one in
    // `GeneralColumns`.
    for (int i = 0; i < 3; ++i)
        names << "Non Dice AI"
              << "Caused by Dice AI"
              << "Total";
    names << "Human"
          << "Bot1"
          << "Bot2";
    // The seat changes fastest: "BPS Capture - Human", "BPS Capture - Bot1", "BPS Capture - Bot2",
    // then "BPS Release - Human", 15 names in all.
    for (const char* what :
         {"BPS Capture", "BPS Release", "BPS GTH", "No. times BPS triggered", "No. times BPS not triggered"})
        for (const char* seat : {"Human", "Bot1", "Bot2"}) names << QString("%1 - %2").arg(what, seat);
    names << "Total no. of times BPS not triggered";
    return names;
}

}  // namespace

// Names must stay distinct here, because the detail log keeps a single column for a name and a
// second one would never be filled.
QStringList DetailHeaders() {
    QStringList names = {"User Game Count",
                         "Turn Count",
                         "Player Name",
                         "IsBot",
                         "Winner",
                         "Dice Value",
                         "Human Rolls",
                         "Bot1 Rolls",
                         "Bot2 Rolls",
                         "Total Rolls",
                         "Power Used",
                         "Power Type",
                         "Power Triggers",
                         "Power Trigger Success",
                         "Usable Powers",
                         "Roll1or6 Event",
                         "Rolls used for release of First Pawn",
                         "Near Winning Event",
                         "Rolls Leading to GTH",
                         "Rolls used for GTH for Last Pawn",
                         "Separation Reduction Event",
                         "Separation Reduction Near Event",
                         "Separation Reduction Far Event",
                         "Stop Progression Event",
                         "Never Six Event",
                         "Pawn Capture Event",
                         "Rolls for Capture",
                         "Release Subsequent Pawn Event",
                         "Rolls used for release of Subsequent Pawn",
                         "Event clash",
                         "Clashed Events",
                         "Dice Event Run",
                         "Dice Event Success",
                         "BPS Events Triggered",
                         "BPS Event Applied",
                         "BPS Event Clash"};
    // The warrior number changes fastest, so the three State columns come first, at 36 to 38
    // counted from 0, and the three cell types follow at 39 to 41.
    for (const char* what : {"warrior%1 State", "Special Cell Type Warrior %1"})
        for (int w = 1; w <= 3; ++w) names << QString(what).arg(w);
    names << "Captured an enemy";
    // Twelve columns, 43 to 54 counted from 0, again grouped by quantity and then by warrior.
    for (const char* what : {"warrior%1 Index before roll", "warrior%1 Index after roll",
                             "warrior%1 Remaining Steps before roll", "warrior%1 Remaining Steps after roll"})
        for (int w = 1; w <= 3; ++w) names << QString(what).arg(w);
    names << "Player Progress before roll"
          << "Player Progress after roll"
          << "Steps behind leading player";
    return names;
}

QStringList SummaryHeaders() {
    // The parts have 93, 335 and 53 columns, so the cards start at column 93 and the seats at 428.
    // Swapping parts would change which occurrence of a repeated name comes first.
    return GeneralColumns() + CardColumns() + SeatColumns();
}

QStringList SummaryGroupTitles() {
    // The order follows the anchors from left to right: two event groups, released pawns, captures
    // and two power groups from the general part, then one event group, three capture groups and
    // one power group from the seat part.
    return {"No. of Times Action Triggered",
            "Percentage of Action being Successful",
            "Rolls For First pawn release",
            "Total Captures",
            "Name of Unused Powers",
            "Number of Unused Powers",
            "No. of Times Action Successful",
            "Captures by Human on Bot",
            "Captures by Bot on Human",
            "Captures by Bot on Bot",
            "Name of Used Powers"};
}

QStringList SummaryTitleCells(const QStringList& headers, const QStringList& titles) {
    // Whole names are compared, so "Human Rolls" is no anchor. In the summary header the four
    // names occur 3, 1, 4 and 3 times, which matches the 11 titles.
    static const QStringList anchors = {"Roll1or6 Event", "Release Power Used by Human", "Non Dice AI",
                                        "Human"};
    QStringList cells;
    qsizetype next = 0;
    // Gives one cell for each header, so both lines have equally many columns. An anchor met after
    // the titles have run out gets an empty cell.
    for (const QString& name : headers)
        cells << (anchors.contains(name) && next < titles.size() ? titles[next++] : QString());
    return cells;
}
