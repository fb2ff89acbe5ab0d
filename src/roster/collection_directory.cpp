/*
 * Turns the shipped JSON lists of skins into the tables that the collection pages read, and throws
 * at the first record that breaks a rule. LoadCollections walks the three lists in turn and
 * appends one tile and one colour entry per record, so the same index in a page and in that kind's
 * colour list describes the same skin. Collections keeps one loaded copy for the whole program,
 * while LoadCollections reads the file again at each call.
 */
#include "roster/collection_directory.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/shipped_file.h"
#include "engine/core/content.h"
#include "roster/roster_table.h"

namespace {

using Json = nlohmann::ordered_json;

// Being noreturn lets SkinOf end on a call to it without a return value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(fmt::format("{}: {}", where, what));
}

QColor Colour(const Json& record, const char* name, const std::string& where) {
    if (!record.contains(name) || !record[name].is_string())
        Fail(where, fmt::format("has no colour \"{}\"", name));
    // Takes whatever QColor::fromString understands, such as "#ff0000" or a named colour; anything
    // else gives an invalid colour and stops the load.
    const QColor colour = QColor::fromString(QString::fromStdString(record[name].get<std::string>()));
    if (!colour.isValid()) Fail(where, fmt::format("\"{}\" is not a colour", name));
    return colour;
}

// The skin's number within its kind, by its name; `none` is never a tile.
int SkinOf(SkinKind kind, const Json& record, int none, const std::string& where) {
    if (!record.contains("skin") || !record["skin"].is_string()) Fail(where, "names no skin");
    const QString name = QString::fromStdString(record["skin"].get<std::string>());
    // Tries the numbers 0 to none - 1, so `none` must follow directly after the last real skin of
    // its enum. The name has to match exactly, including upper and lower case.
    for (int i = 0; i < none; ++i)
        if (SkinName(kind, i) == name) return i;
    Fail(where, fmt::format("has no skin \"{}\"", name.toStdString()));
}

}  // namespace

QString SkinName(SkinKind kind, int skin) {
    switch (kind) {
        case SkinKind::Dice: return SkinName(DiceType(skin));
        case SkinKind::Weapon: return SkinName(WeaponType(skin));
        case SkinKind::Castle: return SkinName(CastleSkinType(skin));
    }
    return {};
}

// The pointer leads into diceSkins and holds only while that vector is unchanged; a type that is
// not listed gives null.
const CollectionDirectory::DiceSkins* CollectionDirectory::Dice(DiceType type) const {
    const auto found = std::ranges::find(diceSkins, type, &DiceSkins::diceType);
    return found != diceSkins.end() ? &*found : nullptr;
}

const CollectionDirectory::CastleSkins* CollectionDirectory::Castle(CastleSkinType type) const {
    const auto found = std::ranges::find(castleSkins, type, &CastleSkins::castleSkinTypes);
    return found != castleSkins.end() ? &*found : nullptr;
}

CollectionDirectory LoadCollections(const QString& file) {
    const Json json = ReadShippedJson(file);
    const std::string path = file.toStdString();
    CollectionDirectory directory;
    // `none` serves twice: as the end of the name search in SkinOf and as the number of records
    // the list must have.
    const struct {
        SkinKind kind;
        const char* list;
        int none;
    } pages[] = {{SkinKind::Dice, "dice", int(DiceType::None)},
                 {SkinKind::Weapon, "weapons", int(WeaponType::None)},
                 {SkinKind::Castle, "castles", int(CastleSkinType::None)}};
    for (const auto& page : pages) {
        if (!json.contains(page.list) || !json[page.list].is_array())
            Fail(path, fmt::format("has no \"{}\"", page.list));
        auto& tiles = directory.pages[size_t(page.kind)];
        for (size_t i = 0; i < json[page.list].size(); ++i) {
            const Json& record = json[page.list][i];
            // Counts from one, so the first die is reported as "dice 1".
            const std::string where = fmt::format("{}: {} {}", path, page.list, i + 1);
            CollectionDirectory::Tile tile;
            tile.skin = SkinOf(page.kind, record, page.none, where);
            // This has to run before the push_back below, or each tile would find itself.
            if (std::ranges::find(tiles, tile.skin, &CollectionDirectory::Tile::skin) != tiles.end())
                Fail(where, "repeats a skin");
            if (!record.contains("price") || !record["price"].is_number_integer() ||
                record["price"].get<int>() < 0)
                Fail(where, "has no price");
            tile.buyValue = record["price"].get<int>();
            // A missing "free" means false; a value that is not a boolean makes value() throw.
            tile.isFree = record.value("free", false);
            tiles.push_back(tile);
            switch (page.kind) {
                case SkinKind::Dice:
                    directory.diceSkins.push_back({DiceType(tile.skin), Colour(record, "body", where),
                                                   Colour(record, "edge", where),
                                                   Colour(record, "dots", where)});
                    break;
                case SkinKind::Weapon:
                    directory.weaponSkins.push_back({WeaponType(tile.skin), Colour(record, "colour", where)});
                    break;
                case SkinKind::Castle:
                    // The order of the three colours fixes the index by castle model: 0 is
                    // Pentagon, 1 Octagon, 2 Square.
                    directory.castleSkins.push_back(
                        {CastleSkinType(tile.skin),
                         {Colour(record, "Pentagon", where), Colour(record, "Octagon", where),
                          Colour(record, "Square", where)}});
                    break;
            }
        }
        // Names are limited to real skins and repeats are refused, so an equal count proves that
        // none is left out. With five skins in the enum, four records fail here.
        if (int(tiles.size()) != page.none)
            Fail(path, fmt::format("\"{}\" must list every skin once", page.list));
    }
    return directory;
}

const CollectionDirectory& Collections() {
    // Loaded at the first call. If loading throws, the static stays uninitialised and the next
    // call tries again.
    static const CollectionDirectory directory = LoadCollections(engine::DataFile("roster/collections.json"));
    return directory;
}
