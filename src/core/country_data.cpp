/*
 * Builds the country list by walking the order file and looking each alpha-2 code up in a map read
 * from the ISO table, then answers index and flag queries on that list. Load does the file reading
 * and checking and throws on bad data, so a list it returns holds at least one entry. The queries
 * also work on an instance whose list is empty.
 */
#include "core/country_data.h"

#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/shipped_file.h"
#include "engine/core/content.h"

namespace {

struct IsoCountry {
    QString name, flag;
};

// The ISO table's countries by alpha-2 code, with the short common name where it has one.
std::map<QString, IsoCountry> ReadIsoTable(const QString& path) {
    // With exceptions switched off, malformed text gives a discarded value, so bad syntax and a
    // missing key end in the same error.
    const auto json = nlohmann::json::parse(ReadShippedFile(path).toStdString(), nullptr, false);
    if (json.is_discarded() || !json.contains("3166-1"))
        throw std::runtime_error(fmt::format("{}: not an ISO 3166-1 table", path.toStdString()));
    std::map<QString, IsoCountry> countries;
    for (const auto& entry : json["3166-1"]) {
        const std::string name = entry.value("common_name", entry.value("name", std::string()));
        countries[QString::fromStdString(entry.value("alpha_2", std::string()))] = {
            QString::fromStdString(name), QString::fromStdString(entry.value("flag", std::string()))};
    }
    return countries;
}

}  // namespace

int CountryData::GetCountryIndex(const QString& _countryName) const {
    for (size_t i = 0; i < country.size(); ++i)
        if (country[i]._name.compare(_countryName, Qt::CaseInsensitive) == 0) return int(i);
    return 0;
}

QString CountryData::GetFlag(int _index) const {
    if (country.empty()) return defaultFlag;
    // With 5 countries, 1 to 4 pick their own entry while -1, 0 and 5 fall back to entry 0; the
    // sign is tested before the cast to size_t.
    const bool inside = _index >= 1 && size_t(_index) < country.size();
    return GetFlag(country[inside ? size_t(_index) : 0]);
}

QString CountryData::GetFlag(const CountryStruct& _data) const {
    return _data._flagIcon.isEmpty() ? defaultFlag : _data._flagIcon;
}

CountryData CountryData::Load(const QString& orderFile, const QString& isoTable) {
    const auto iso = ReadIsoTable(isoTable);
    CountryData data;
    const QStringList lines = QString::fromUtf8(ReadShippedFile(orderFile)).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString code = lines[i].trimmed();
        if (code.isEmpty() || code.startsWith(u'#')) continue;
        const auto found = iso.find(code);
        if (found == iso.end())
            throw std::runtime_error(fmt::format("{}:{}: no country has the code {}", orderFile.toStdString(),
                                                 i + 1, code.toStdString()));
        // The position in this list is the index, so skipped blank and comment lines use up no
        // number, and reordering codes changes what a stored index means.
        data.country.emplace_back(found->second.name, found->second.flag, code);
    }
    if (data.country.empty())
        throw std::runtime_error(fmt::format("{}: names no country", orderFile.toStdString()));
    return data;
}

CountryData CountryData::FromDataFiles() {
    return Load(engine::DataFile("countries.txt"), engine::ContentDir() + "/iso_3166-1.json");
}
