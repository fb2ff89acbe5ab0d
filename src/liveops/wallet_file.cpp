/*
 * Turns booster counts into the bytes of the wallet file and back, and loads the key and the
 * starting counts. EncodeWallet scrambles the marker together with the JSON, and DecodeWallet
 * unscrambles only the first unit to tell which form it has. Files already written can be read
 * only while the marker and the key stay the same.
 */
#include "liveops/wallet_file.h"

#include "liveops/shipped_json.h"

namespace {
constexpr char16_t scrambleMarker = u'S';
}

WalletSettings WalletSettings::Shipped() {
    const QString name = QStringLiteral("liveops/wallet.json");
    auto settings = ReadShippedRecord<WalletSettings>(name);
    const QString& key = settings.scrambleKey;
    const bool letters = std::all_of(
        key.begin(), key.end(), [](QChar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
    // Letters lie below 128, so ASCII text XORed with them stays below 128 and passes through
    // UTF-8 unchanged.
    if (key.size() != 11 || !letters) FailShippedData(name, "scrambleKey must be 11 ASCII letters");
    return settings;
}

QString EncrypDecrypt(const QString& data, const QString& key) {
    QString result(data.size(), QChar());
    // The key must not be empty, since its size is the divisor. With 11 letters, unit 11 uses the
    // first letter again.
    for (qsizetype i = 0; i < data.size(); ++i)
        result[i] = QChar(char16_t(data[i].unicode() ^ key[i % key.size()].unicode()));
    return result;
}

QByteArray EncodeWallet(const BoosterCounts& counts, bool scrambled, const QString& key) {
    const QString plain = QString::fromStdString(engine::ToJsonText(counts, 2));
    if (!scrambled) return plain.toUtf8();
    return EncrypDecrypt(QChar(scrambleMarker) + plain, key).toUtf8();
}

std::optional<BoosterCounts> DecodeWallet(const QByteArray& file, const QString& key) {
    QString text = QString::fromUtf8(file);
    if (text.isEmpty() || key.isEmpty()) return std::nullopt;
    // Plain JSON is not mistaken for the scrambled form: '{' (0x7B) would need the key to begin
    // with 0x7B ^ 0x53 = 0x28, which is '(' and no letter.
    if (char16_t(text[0].unicode() ^ key[0].unicode()) == scrambleMarker)
        text = EncrypDecrypt(text, key).mid(1);
    // Text that does not parse or does not fit the record gives nothing instead of an exception.
    try {
        const engine::Json json = engine::ParseJson(text.toStdString());
        if (!json.is_object()) return std::nullopt;
        return engine::FromJson<BoosterCounts>(json);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
