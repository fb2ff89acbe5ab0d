/*
 * Keeps the player model and the save document as JSON texts in the device preferences and mirrors
 * them to the cloud. Reads go through one shared parsed copy that is renewed when the stored text
 * changes, and a text that does not parse is set aside before anything replaces it. A model write
 * lands on the device first and only then goes on to the server step, which mirrors the document
 * or starts a sign-in. A revision number shared by reads and writes keeps a model copy held for
 * long from undoing a later change of the coin ledgers.
 */
#include "shell/model/save_store.h"

#include <fmt/format.h>

#include "engine/core/frame.h"
#include "engine/data/log.h"
#include "shell/model/cloud_paths.h"

namespace {

const QString modelKey = QString::fromLatin1(SaveStore::ModelKey);
const QString documentKey = QString::fromLatin1(SaveStore::DocumentKey);
// Passed as the default when reading the document, so a missing key and a stored text equal to
// this marker both count as no document.
const QString noDocument = QString::fromLatin1(SaveStore::NoDocument);
const QString cloudLeaf = QStringLiteral("userData");

QString JsonText(const auto& record) {
    return QString::fromStdString(engine::ToJsonText(record));
}

// The record a text holds, or nothing with the reason in `why`.
template <class T>
std::optional<T> Parse(const QString& text, QString* why) {
    // The exception ends here, so callers handle damage as an ordinary empty result. `why` is
    // written only on failure.
    try {
        return engine::FromJsonText<T>(text.toStdString());
    } catch (const std::exception& error) {  // a RecordError, or the JSON library's own
        *why = QString::fromUtf8(error.what());
        return std::nullopt;
    }
}

QString AsidePrefix(const QString& key) {
    return QStringLiteral("Damaged/%1/").arg(key);
}

std::vector<QString> KeptAside(const platform::Preferences& prefs, const QString& key) {
    std::vector<QString> texts;
    for (const QString& asideKey : prefs.Keys(AsidePrefix(key))) texts.push_back(prefs.GetString(asideKey));
    return texts;
}

// Keeps a damaged text under the next free "Damaged/<key>/<n>"; true once it is safe there.
bool KeepAside(platform::Preferences& prefs, const QString& key, const QString& text, const QString& why) {
    const auto kept = KeptAside(prefs, key);
    // A text equal to the last one listed is not stored again, so repeated reads of the same
    // damage don't pile up copies.
    if (!kept.empty() && kept.back() == text) return true;
    // Numbering continues from the count: with two texts kept, the next goes to "Damaged/<key>/3".
    const QString asideKey = AsidePrefix(key) + QString::number(kept.size() + 1);
    const bool ok = prefs.SetString(asideKey, text);
    engine::Log(ok ? engine::LogLevel::Warning : engine::LogLevel::Error,
                fmt::format("The stored \"{}\" does not read ({}); {}", key, why,
                            ok ? fmt::format("kept aside as \"{}\"", asideKey)
                               : fmt::format("it could not be kept aside: {}", prefs.error())));
    return ok;
}

}  // namespace

SaveStore::SaveStore(Links links) : links(std::move(links)) {}

// Without a network link the store counts as offline, and the server steps return early.
bool SaveStore::Online() const {
    return links.network && links.network->IsReachable();
}

// Keeps "never stored" apart from an empty stored text, which still counts as present and goes
// through parsing.
std::optional<QString> SaveStore::StoredModelText() const {
    if (!links.preferences->HasKey(modelKey)) return std::nullopt;
    return links.preferences->GetString(modelKey);
}

std::shared_ptr<const PlayerSaveData> SaveStore::Current() {
    const auto text = StoredModelText();
    // Comparing the text itself also catches a change made to the preferences by another route.
    // With no stored model both sides are empty and the cached default is reused.
    if (cached && text == cachedText) return cached;
    PlayerSaveData model = text ? ReadStoredPlayer(*text) : PlayerSaveData{};
    // The stamp records which ledger revision this copy has seen; WritePlayer compares it later.
    model.readStamp.ledgers = ledgerRevision;
    cached = std::make_shared<const PlayerSaveData>(std::move(model));
    cachedText = StoredModelText();  // a repair replaces a damaged text
    return cached;
}

// Returns a usable model even for a damaged text: the one recovered from the save document, or a
// default one. The `||` below fixes the order, so the stored text is overwritten only after it was
// kept aside.
PlayerSaveData SaveStore::ReadStoredPlayer(const QString& text) {
    QString why;
    if (auto model = Parse<PlayerSaveData>(text, &why)) return std::move(*model);
    PlayerSaveData recovered = RecoverPlayer();
    // Only a damaged text that is safe aside is replaced by the copy in use.
    if (!KeepAside(*links.preferences, modelKey, text, why) ||
        !links.preferences->SetString(modelKey, JsonText(recovered)))
        engine::Log(engine::LogLevel::Error,
                    "The player model could not be repaired; its damaged text stays");
    return recovered;
}

PlayerSaveData SaveStore::RecoverPlayer() {
    const QString text = links.preferences->GetString(documentKey, noDocument);
    QString why;
    if (text != noDocument)
        if (auto document = Parse<SaveData>(text, &why)) return std::move(document->playerSaveData);
    return {};
}

// Hands out a copy, so the caller's changes don't reach the shared model until they are written.
PlayerSaveData SaveStore::ReadPlayer() {
    return *Current();
}

bool SaveStore::WritePlayer(const PlayerSaveData& written) {
    PlayerSaveData model = written;
    // A copy read at revision 4 and written at revision 5 takes both ledger lists from the store,
    // while its other fields are written as they stand. A model without a stamp was not read from
    // the saves and keeps its own lists.
    if (model.readStamp.ledgers && *model.readStamp.ledgers != ledgerRevision) {
        const auto stored = Current();
        model.offlineTransaction = stored->offlineTransaction;
        model.offlineBalance = stored->offlineBalance;
    }
    const QString text = JsonText(model);
    if (!links.preferences->SetString(modelKey, text)) {
        engine::Log(engine::LogLevel::Error,
                    fmt::format("The player model was not saved: {}", links.preferences->error()));
        return false;
    }
    // The shared copy is what a fresh read gives, so it is the stored text read back.
    Current();
    // True reports the device write alone; the outcome of the server step is not returned.
    SaveToServer(model, std::nullopt);
    return true;
}

bool SaveStore::UpdateLedgers(const std::function<void(PlayerSaveData&)>& change) {
    PlayerSaveData model = ReadPlayer();
    change(model);
    // Copies read before this change are older from now on, whether or not the write lands.
    model.readStamp.ledgers = ++ledgerRevision;
    return WritePlayer(model);
}

// Both sign-in flags stay false in a document built this way, and without a wallet link the
// booster counts are the default ones.
SaveData SaveStore::BuildDocument() {
    return SaveData(ReadPlayer(), links.wallet ? links.wallet() : BoosterCounts{});
}

SaveData SaveStore::ReadDocument() {
    const QString text = links.preferences->GetString(documentKey, noDocument);
    if (text != noDocument) {
        QString why;
        if (auto document = Parse<SaveData>(text, &why)) return std::move(*document);
        // A damaged text that could not be kept aside is left where it is.
        if (!KeepAside(*links.preferences, documentKey, text, why)) return BuildDocument();
    }
    SaveData document = BuildDocument();
    // A failed write is only logged; the caller still gets the built document, and the next read
    // builds it again.
    WriteDocument(document);
    return document;
}

bool SaveStore::WriteDocument(const SaveData& document) {
    if (links.preferences->SetString(documentKey, JsonText(document))) return true;
    engine::Log(engine::LogLevel::Error,
                fmt::format("The save document was not saved: {}", links.preferences->error()));
    return false;
}

void SaveStore::SaveToServer(const std::optional<PlayerSaveData>& model,
                             const std::optional<BoosterCounts>& wallet) {
    if (!Online()) return;
    const SaveData stored = ReadDocument();
    // The sign-in state comes from the stored document, not from the model passed in. With neither
    // sign-in present, a guest sign-in is started instead of a mirror write.
    if (stored.isGooglePlayAuthValid) {
        MirrorDocument(model, wallet);
        if (links.renewGamesSignIn) links.renewGamesSignIn();
    } else if (!stored.playerSaveData.isGuestLoggedin) {
        if (links.startGuestSignIn) links.startGuestSignIn();
    } else {
        MirrorDocument(model, wallet);
    }
}

void SaveStore::MirrorDocument(const std::optional<PlayerSaveData>& model,
                               const std::optional<BoosterCounts>& wallet) {
    // Only the parts passed in are replaced, so a model write keeps the document's booster counts
    // and a wallet write keeps its model.
    SaveData document = ReadDocument();
    if (model) document.playerSaveData = *model;
    if (wallet) document.boosterCounts = *wallet;
    if (!WriteDocument(document)) return;  // the cloud never gets ahead of the device
    const QString& userId = model ? model->userId : document.playerSaveData.userId;
    const auto path = UserNodePath(userId, cloudLeaf);
    if (!path) {
        engine::Log(engine::LogLevel::Warning,
                    "The cloud copy was not written: the user id is not a valid one");
        return;
    }
    // The answer may come after this method has returned, so a failure can only be logged.
    links.cloud->Write(*path, JsonText(document), [](const platform::Result<>& result) {
        if (!result.ok()) DebugLogger::LogWarningFormat("The cloud copy was not written: {}", result.error);
    });
}

void SaveStore::SaveTimeToServer(const PlayerSaveData& model) {
    if (!Online()) return;
    const SaveData stored = ReadDocument();
    // The time is written only for a player signed in one way or the other, to a node separate
    // from the document's.
    if (!stored.isGooglePlayAuthValid && !stored.playerSaveData.isGuestLoggedin) return;
    if (const auto path = UserNodePath(model.userId, QStringLiteral("timeStamp")))
        links.cloud->WriteServerTimestamp(*path);
}

void SaveStore::ReadCloudCopy(const QString& userId, const std::function<void(CloudRead)>& done) {
    const auto path = UserNodePath(userId, cloudLeaf);
    if (!path) {
        // The failure is delivered on the next frame, so `done` does not run inside this call.
        engine::QueueToNextFrame([done] {
            done({CloudCopy::Failed, {}, QStringLiteral("the user id is not a valid one")});
        });
        return;
    }
    // The store may be gone when the answer comes; the preferences it sets the damage aside in are not.
    links.cloud->Read(*path,
                      [done, prefs = links.preferences](platform::Result<std::optional<QString>> read) {
                          if (!read.ok()) return done({CloudCopy::Failed, {}, read.error});
                          // A successful read without a value means there is no cloud copy, which
                          // the caller can tell apart from a read that failed.
                          if (!read.value) return done({CloudCopy::Missing, {}, {}});
                          QString why;
                          if (auto document = Parse<SaveData>(*read.value, &why))
                              return done({CloudCopy::Found, *document, {}});
                          // Damaged is reported whether or not the text could be kept.
                          KeepAside(*prefs, cloudLeaf, *read.value, why);
                          done({CloudCopy::Damaged, {}, why});
                      });
}

// Damaged cloud copies are listed under the key "userData", the leaf name ReadCloudCopy sets them
// aside with.
std::vector<QString> SaveStore::DamagedTexts(const QString& key) const {
    return KeptAside(*links.preferences, key);
}
