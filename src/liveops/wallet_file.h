#pragma once
// The wallet file's two forms: the record's indented JSON, or the same text behind the marker "S" passed
// through a repeating XOR with the scramble key. Reading takes either form, whatever the flag says now.
#include <QByteArray>
#include <QString>
#include <optional>

#include "engine/data/record.h"
#include "shell/model/outside_records.h"

// The wallet's shipped settings (data/liveops/wallet.json).
struct WalletSettings {
    QString scrambleKey;  // 11 ASCII letters
    BoosterCounts initialCounts;

    // The shipped file; a malformed one throws with its file and reason.
    static WalletSettings Shipped();
};
ENGINE_RECORD(WalletSettings, scrambleKey, initialCounts)

// Unit i of `data` XOR unit (i mod key length) of `key`, over 16-bit text units; its own inverse.
QString EncrypDecrypt(const QString& data, const QString& key);

QByteArray EncodeWallet(const BoosterCounts& counts, bool scrambled, const QString& key);
// Nothing when the text is in neither form or is not a wallet record.
std::optional<BoosterCounts> DecodeWallet(const QByteArray& file, const QString& key);
