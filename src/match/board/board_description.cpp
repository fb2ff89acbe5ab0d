/*
 * Turns a board's text description into laid-out cells and checked references. LoadBoard finds the
 * file by name, LoadBoardFile reads its JSON into a BoardDescription, and LayOut builds a
 * BoardLayoutData from that. LayOut places the cells of every seat first, because the path lists
 * and centre cells are then checked against them. Problems travel as BoardError: the small parsers
 * name the token, LayOut adds the arena and LoadBoardFile adds the file name, so a message grows
 * as it passes up.
 */
#include "match/board/board_description.h"

#include <QFile>
#include <charconv>

#include "engine/core/content.h"

namespace {

constexpr std::array<std::pair<char, CellType>, 8> kLetters = {{{'N', CellType::NORMAL},
                                                                {'H', CellType::HOME_SAFE},
                                                                {'S', CellType::START},
                                                                {'E', CellType::END},
                                                                {'B', CellType::BASE},
                                                                {'C', CellType::CENTER},
                                                                {'T', CellType::TOLVANE},
                                                                {'X', CellType::TOLVANECENTER}}};
constexpr std::array<std::pair<std::string_view, SpecialCellType>, 10> kKinds = {
    {{"safe", SpecialCellType::SAFECELL},
     {"jail", SpecialCellType::IMPRISION},
     {"spring", SpecialCellType::SPRING},
     {"spike", SpecialCellType::SPIKE},
     {"caught", SpecialCellType::CAUGHT},
     {"powerup", SpecialCellType::POWERUP},
     {"coin", SpecialCellType::Coin},
     {"reroll", SpecialCellType::Reroll},
     {"recard", SpecialCellType::Recard},
     {"rewind", SpecialCellType::Rewind}}};

// Never returns, so a caller can go straight on to dereference an iterator after the check that
// calls it.
[[noreturn]] void Fail(std::string_view what, std::string_view token) {
    throw BoardError(fmt::format("{} in \"{}\"", what, token));
}

// from_chars takes no leading space or plus sign and reports a value too large for int as an
// error. Comparing end with the end of the text also turns away trailing characters, so "3x" fails
// instead of giving 3.
int ParseInt(std::string_view text, std::string_view token) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) Fail("a bad number", token);
    return value;
}

// The words are views into the caller's text, which must outlive them. Several spaces count as one
// gap; tabs and line breaks do not separate words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < text.size()) {
        size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        // find gives npos when no space follows the last word; min turns that into the end of the
        // text.
        size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

template <class Enum, size_t N>
Enum ParseName(const std::array<std::string_view, N>& names, std::string_view name, std::string_view what) {
    // The position of a name is cast straight to the enum, so the array must follow the enum's
    // order from value 0.
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return Enum(i);
    throw BoardError(fmt::format("unknown {} \"{}\"", what, name));
}

// Splits at the first dot: "1.12" gives seat 1, index 12. Whether such a cell exists is left to
// CheckRef.
CellRef ParseRef(std::string_view text, std::string_view token) {
    size_t dot = text.find('.');
    if (dot == std::string_view::npos) Fail("a cell reference without a seat", token);
    return {ParseInt(text.substr(0, dot), token), ParseInt(text.substr(dot + 1), token)};
}

}  // namespace

// Takes the letter off first, then the branch mark, then the index, so that what remains is empty
// or a colon and a kind. "N:safe#3<" becomes ":safe#3", then index 3 and ":safe". The kind must
// stand before the index, since all text after # has to be a number.
CellPlan ParseCellToken(std::string_view token) {
    CellPlan cell;
    auto letter =
        std::ranges::find_if(kLetters, [&](auto& l) { return !token.empty() && l.first == token[0]; });
    // An empty token matches no letter and fails here, before substr(1) below, which would throw
    // out_of_range on it.
    if (letter == kLetters.end()) Fail("an unknown cell letter", token);
    cell.type = letter->second;
    std::string rest(token.substr(1));
    if (size_t mark = rest.find_first_of("<>"); mark != std::string::npos) {
        cell.branch = rest[mark] == '<' ? DirectionalCell::LEFT : DirectionalCell::RIGHT;
        // Only one mark is removed; a second one stays in the text and makes a later step fail.
        rest.erase(mark, 1);
    }
    if (size_t hash = rest.find('#'); hash != std::string_view::npos) {
        cell.obstacleIndex = ParseInt(rest.substr(hash + 1), token);
        rest.resize(hash);
    }
    if (!rest.empty()) {
        if (rest[0] != ':') Fail("an unexpected mark", token);
        std::string_view name = std::string_view(rest).substr(1);
        auto kind = std::ranges::find_if(kKinds, [&](auto& k) { return k.first == name; });
        if (kind == kKinds.end()) Fail("an unknown cell kind", token);
        cell.special = kind->second;
    }
    return cell;
}

std::vector<CellRef> ParseCellRefs(std::string_view text) {
    std::vector<CellRef> refs;
    for (std::string_view word : Words(text)) {
        size_t dash = word.find('-');
        if (dash == std::string_view::npos) {
            refs.push_back(ParseRef(word, word));
            continue;
        }
        CellRef from = ParseRef(word.substr(0, dash), word);
        int to = ParseInt(word.substr(dash + 1), word);
        // A range may run down as well as up and includes both ends: from 7 to 3 gives 7, 6, 5, 4,
        // 3. The end is tested after the push, so equal ends give one cell.
        int step = to >= from.index ? 1 : -1;
        for (int i = from.index;; i += step) {
            refs.push_back({from.seat, i});
            if (i == to) break;
        }
    }
    return refs;
}

namespace {

std::vector<CellPlan> LayOutRun(const CellRun& run) {
    if (run.from.size() != 2 || run.step.size() != 2)
        throw BoardError("a run needs \"from\" and \"step\" as [x, z]");
    std::vector<CellPlan> cells;
    int next = run.indexFrom;
    for (std::string_view token : Words(run.cells)) {
        CellPlan cell = ParseCellToken(token);
        float i = float(cells.size());
        // The count of cells so far is the number of steps taken. With from [0, -2.75] and step
        // [-0.55, 0], the third cell lies at x = -1.1, z = -2.75.
        cell.position = QVector3D(run.from[0] + i * run.step[0], 0, run.from[1] + i * run.step[1]);
        cell.lane = run.lane;
        // The counter moves on only when a cell takes its number. With indexFrom 5, "S N N#3
        // N:safe N<" gets the indexes 0, 5, 3, 6, 7. An explicit #0 counts as no index.
        if (next > 0 && cell.obstacleIndex == 0 && cell.type == CellType::NORMAL) cell.obstacleIndex = next++;
        cells.push_back(cell);
    }
    return cells;
}

// Lane runs must follow one another, so that the lane's place among the holder's children keeps the
// listing order.
void CheckLaneContiguous(const std::vector<CellPlan>& cells, int seat) {
    // Counts the flips of the lane flag. Off, on, off has two flips and passes; on, off, on also
    // has two but splits the lane, so the first cell's flag decides that case.
    int changes = 0;
    for (size_t i = 1; i < cells.size(); ++i) changes += cells[i].lane != cells[i - 1].lane;
    bool startsInLane = !cells.empty() && cells.front().lane;
    if (changes > 2 || (changes == 2 && startsInLane))
        throw BoardError(fmt::format("seat {}: the lane runs do not follow one another", seat));
}

void CheckRef(const BoardLayoutData& board, const CellRef& ref, std::string_view where) {
    if (ref.seat < 0 || ref.seat >= int(board.seatCells.size()) || ref.index < 0 ||
        ref.index >= int(board.seatCells[size_t(ref.seat)].size()))
        throw BoardError(fmt::format("{} names the missing cell {}.{}", where, ref.seat, ref.index));
}

void LayOutSeats(BoardLayoutData& board) {
    const auto& seats = board.description.seats;
    board.seatCells.assign(seats.size(), {});
    board.baseCells.assign(seats.size(), {});
    for (size_t s = 0; s < seats.size(); ++s) {
        // With a shared holder all cells gather in seatCells[0] and the other entries stay empty,
        // so references must then name seat 0. baseCells is still filled per seat, which keeps
        // each seat's bases apart.
        auto& holder = board.seatCells[size_t(board.HolderOf(int(s)))];
        for (const CellRun& run : seats[s].runs)
            for (const CellPlan& cell : LayOutRun(run)) {
                // Read before the push, when the holder's size is the position this cell is about
                // to get.
                if (cell.type == CellType::BASE) board.baseCells[s].push_back(int(holder.size()));
                holder.push_back(cell);
            }
    }
    // Waits until all seats are laid out, because a shared holder's lane must be unbroken across
    // the seats that feed it.
    for (size_t s = 0; s < seats.size(); ++s) CheckLaneContiguous(board.seatCells[s], int(s));
}

void ReadPaths(BoardLayoutData& board) {
    const PathDescriptions& p = board.description.paths;
    const std::pair<const char*, const std::string*> lists[] = {
        {"leftDirectionPath", &p.leftDirectionPath},
        {"rightDirectionPath", &p.rightDirectionPath},
        {"leftDirectionReturnPath", &p.leftDirectionReturnPath},
        {"rightDirectionReturnPath", &p.rightDirectionReturnPath},
        {"BotLeftDirectionPath", &p.BotLeftDirectionPath},
        {"BotRightDirectionPath", &p.BotRightDirectionPath},
        {"BotleftDirectionReturnPath", &p.BotleftDirectionReturnPath},
        {"BotrightDirectionReturnPath", &p.BotrightDirectionReturnPath}};
    for (auto [name, text] : lists) {
        // A list left empty gets no entry in the map, so a lookup by name can tell that it was not
        // given.
        if (text->empty()) continue;
        std::vector<CellRef> refs = ParseCellRefs(*text);
        for (const CellRef& ref : refs) CheckRef(board, ref, name);
        board.paths[name] = std::move(refs);
    }
}

}  // namespace

BoardLayoutData LayOut(BoardDescription description) {
    BoardLayoutData board;
    board.description = std::move(description);
    // Refers to the member, since the parameter has been moved from by now.
    const BoardDescription& d = board.description;
    try {
        board.selectedLayout = ParseName<LayoutType>(kLayoutTypeNames, d.layout, "layout");
        board.builderLayout =
            board.selectedLayout == LayoutType::SprintDevurod ? LayoutType::Sprint : board.selectedLayout;
        board.mode = ParseName<LevelMode>(kLevelModeNames, d.mode, "mode");
        if (d.seats.empty()) throw BoardError("no seats");
        // Must come before ReadPaths and the centre cells, whose references are compared with the
        // sizes of seatCells.
        LayOutSeats(board);
        ReadPaths(board);
        for (size_t s = 0; s < d.seats.size(); ++s) {
            if (!d.seats[s].dieRest.empty() && d.seats[s].dieRest.size() != 2)
                throw BoardError(fmt::format("seat {}: \"dieRest\" needs [x, z]", s));
            if (d.seats[s].centerCell.empty()) {
                // The empty entry keeps centerCells in step with the seats, one entry for each.
                board.centerCells.emplace_back();
                continue;
            }
            CellRef ref = ParseRef(d.seats[s].centerCell, d.seats[s].centerCell);
            CheckRef(board, ref, "centerCell");
            board.centerCells.emplace_back(ref);
        }
        for (int seat : d.activePlayers2p)
            if (seat < 0 || seat >= int(d.seats.size()))
                throw BoardError("activePlayers2p names a missing seat");
        for (int seat : d.activePlayers3P)
            if (seat < 0 || seat >= int(d.seats.size()))
                throw BoardError("activePlayers3P names a missing seat");
    } catch (const BoardError& e) {
        throw BoardError(fmt::format("board {}: {}", d.arena, e.what()));
    }
    return board;
}

BoardLayoutData LoadBoardFile(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw BoardError(fmt::format("{}: cannot be read", file.toStdString()));
    QByteArray text = in.readAll();
    // The failure to open lies outside the try because its message already names the file. In here
    // JSON errors and layout errors both leave as BoardError.
    try {
        return LayOut(
            engine::FromJsonText<BoardDescription>(std::string_view(text.constData(), size_t(text.size()))));
    } catch (const std::exception& e) {
        throw BoardError(fmt::format("{}: {}", file.toStdString(), e.what()));
    }
}

BoardLayoutData LoadBoard(const QString& name) {
    return LoadBoardFile(engine::DataFile(fmt::format("boards/{}.json", name.toStdString())));
}

std::vector<QString> ShippedBoards() {
    std::vector<QString> names;
    // The "NA" name stands for no arena and has no place in the list.
    for (std::string_view arena : kBattlefieldNames)
        if (arena != "NA") names.emplace_back(QString::fromUtf8(arena.data(), qsizetype(arena.size())));
    return names;
}
