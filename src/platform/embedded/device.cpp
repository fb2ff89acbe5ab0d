/*
 * Carries out the device's small services on the desktop: links, sharing, reviews, update checks,
 * permissions and a health check of the stores. Work that needs no player goes to backend.Answer
 * as a function that returns its result. Reviews and permissions go to backend.AskPlayer instead,
 * whose reply is kept by a sheet and called once a button is pressed. Such sheet callbacks first
 * test a lifetime watch, since the services may have ended while the sheet was open. Stars and
 * permission answers are kept in backend.device, while review tokens live only in memory.
 */
#include "platform/embedded/device.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QVersionNumber>

#include "engine/core/clock.h"
#include "platform/store/safe_file.h"

namespace platform {

// The parameter hides the member of the same name and has been moved from by the time the body
// runs, so the body must go through this->opener.
EmbeddedLinks::EmbeddedLinks(Opener opener) : opener(std::move(opener)) {
    if (!this->opener) this->opener = [](const QString& url) { return QDesktopServices::openUrl(QUrl(url)); };
}

bool EmbeddedLinks::Open(const QString& url) {
    // Only web and mail addresses: a link never starts a program or opens a local file.
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme();
    if (!parsed.isValid() || (scheme != "https" && scheme != "http" && scheme != "mailto")) return false;
    if (!opener(parsed.toString())) return false;
    // Only addresses the opener accepted are recorded, in the form QUrl writes them.
    opened.push_back(parsed.toString());
    return true;
}

Result<> EmbeddedSharing::Keep(const ShareItem& item) {
    if (!QDir().mkpath(folder)) return Result<>::Failure(QStringLiteral("cannot create %1").arg(folder));
    const QString stamp = engine::clock().Now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString base = QDir(folder).filePath("tolvane-" + stamp);
    // The .txt file marks a name as taken. A second share within the same second gets
    // "tolvane-<stamp>-2", a third "-3".
    for (int n = 2; QFile::exists(base + ".txt"); ++n)
        base = QDir(folder).filePath(QStringLiteral("tolvane-%1-%2").arg(stamp).arg(n));
    // The picture is written before the text, so a failure here leaves no .txt behind and the name
    // still counts as free.
    if (!item.picture.isEmpty()) {
        QFile picture(item.picture);
        if (!picture.open(QIODevice::ReadOnly)) return Result<>::Failure(picture.errorString());
        if (auto kept = WriteFileAtomic(base + ".png", picture.readAll()); !kept)
            return Result<>::Failure(kept.error);
    }
    const QString text = item.link.isEmpty() ? item.text : item.text + item.link;
    if (auto kept = WriteFileAtomic(base + ".txt", text.toUtf8() + '\n'); !kept)
        return Result<>::Failure(kept.error);
    // Reached only after every write succeeded, so a failed share returns its error without a
    // toast.
    backend.presenter->ShowToast(QStringLiteral("Saved to %1").arg(QDir::toNativeSeparators(folder)));
    return Result<>::Done();
}

void EmbeddedSharing::Share(const ShareItem& item, Completion<> done) {
    // The item is captured by value because the caller's reference need not last until the work
    // runs.
    backend.Answer(Service::Share, "Share", std::move(done), [this, item] { return Keep(item); });
}

void EmbeddedReview::RequestReview(Completion<int> done) {
    backend.Answer(Service::Review, "RequestReview", std::move(done), [this]() -> Result<int> {
        if (!backend.reachable) return Result<int>::Failure(Backend::Unreachable());
        // A token is remembered until LaunchReview spends it. The first request gets 1, the next
        // 2, and numbers are not reused while this object lives.
        tokens.push_back(nextToken);
        return Result<int>::Done(nextToken++);
    });
}

void EmbeddedReview::LaunchReview(int token, Completion<> done) {
    // Erasing the token is also the check: unknown and already spent tokens both remove nothing
    // and fail. The token is spent even if the player then picks "Not now".
    if (std::erase(tokens, token) == 0) {
        OnNextFrame(backend.lifetime.watch(),
                    std::move(done))(Result<>::Failure(QStringLiteral("the review token is not valid")));
        return;
    }
    backend.AskPlayer(Service::Review, "LaunchReview", std::move(done), [this](const Completion<>& reply) {
        const Sheet sheet{QStringLiteral("Rate Tolvane"),
                          QStringLiteral("How do you like the game?"),
                          {},
                          {QStringLiteral("5 stars"), QStringLiteral("4 stars"), QStringLiteral("3 stars"),
                           QStringLiteral("2 stars"), QStringLiteral("1 star"), QStringLiteral("Not now")}};
        backend.presenter->ShowSheet(sheet, [this, watch = backend.lifetime.watch(), reply](int button) {
            if (!watch) return;
            // Buttons run from best to worst: button 0 stores 5 stars and button 4 stores 1. "Not
            // now" is button 5 and leaves an earlier rating as it was.
            if (button >= 0 && button < 5) backend.device.SetInt(QStringLiteral("review.stars"), 5 - button);
            // As on a phone, the flow does not tell whether a review was given.
            reply(Result<>::Done());
        });
    });
}

int EmbeddedReview::Stars() const {
    return backend.device.GetInt(QStringLiteral("review.stars"));
}

void EmbeddedUpdate::CheckForUpdate(const QString& installedVersion, Completion<bool> done) {
    backend.Answer(Service::Update, "CheckForUpdate", std::move(done),
                   [this, installedVersion]() -> Result<bool> {
                       if (!backend.reachable) return Result<bool>::Failure(Backend::Unreachable());
                       // Versions are compared number by number, not as text, so 1.10 is newer
                       // than 1.9. Equal versions answer false.
                       return Result<bool>::Done(QVersionNumber::fromString(latest) >
                                                 QVersionNumber::fromString(installedVersion));
                   });
}

namespace {

QString Key(const QString& permission) {
    return QStringLiteral("permission.") + permission;
}

QString Question(const QString& permission) {
    if (permission == "android.permission.POST_NOTIFICATIONS")
        return QStringLiteral("Allow Tolvane to send you notifications?");
    // Only the part after the last dot is shown: "android.permission.CAMERA" asks about "CAMERA".
    return QStringLiteral("Allow Tolvane to use %1?").arg(permission.section('.', -1));
}

}  // namespace

bool EmbeddedPermissions::IsGranted(const QString& permission) const {
    // Only a stored 1 counts as granted, so a permission never asked for and one refused look the
    // same here.
    return backend.device.GetInt(Key(permission)) == 1;
}

void EmbeddedPermissions::Request(const QString& permission, Completion<bool> done) {
    backend.AskPlayer(
        Service::Permissions, "Request", std::move(done), [this, permission](const Completion<bool>& reply) {
            // A permission already granted is answered without a sheet. A refused one is asked
            // about again on each request.
            if (IsGranted(permission)) return reply(Result<bool>::Done(true));
            const Sheet sheet{
                Question(permission), {}, {}, {QStringLiteral("Allow"), QStringLiteral("Don't allow")}};
            backend.presenter->ShowSheet(
                sheet, [this, watch = backend.lifetime.watch(), permission, reply](int button) {
                    if (!watch) return;
                    // Any button other than "Allow" counts as a refusal, and a refusal is a normal
                    // Done(false), not a failure.
                    const bool granted = button == 0;
                    backend.device.SetInt(Key(permission), granted ? 1 : 0);
                    reply(Result<bool>::Done(granted));
                });
        });
}

void EmbeddedDependencies::Check(Completion<> done) {
    backend.Answer(Service::Dependencies, "Check", std::move(done), [this]() -> Result<> {
        // Only the first store in trouble is reported, the cloud before the device. Being offline
        // does not matter here.
        if (!backend.cloud.ok()) return Result<>::Failure(backend.cloud.error());
        if (!backend.device.ok()) return Result<>::Failure(backend.device.error());
        return Result<>::Done();
    });
}

}  // namespace platform
