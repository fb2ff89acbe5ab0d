#pragma once
// The countries a profile can name, with their flags. A country is stored by its index in the list, which is
// the fixed order of data/countries.txt (India first); names and flags come from the ISO 3166 table that
// the build copies into the content folder. A flag is the country's emoji, which the colour emoji font draws.
#include <QString>
#include <vector>

class CountryData {
public:
    struct CountryStruct {
        QString _name;
        QString _flagIcon;  // empty when the country has no flag of its own
        QString code;       // ISO 3166-1 alpha-2
        CountryStruct(QString _cName, QString _cFlag, QString _code = {})
            : _name(std::move(_cName)), _flagIcon(std::move(_cFlag)), code(std::move(_code)) {}
    };

    QString defaultFlag = QStringLiteral("\U0001F3F3\uFE0F");  // a white flag
    std::vector<CountryStruct> country;

    // The index of the first country of that name, ignoring letter case; 0 when there is none.
    int GetCountryIndex(const QString& _countryName) const;
    // The flag of country _index, or of country 0 when the index is outside 1 .. count - 1.
    QString GetFlag(int _index) const;
    QString GetFlag(const CountryStruct& _data) const;

    // Builds the list from the fixed order of codes and the ISO table; throws when either cannot be read or
    // the order names no country.
    static CountryData Load(const QString& orderFile, const QString& isoTable);
    static CountryData FromDataFiles();
};
