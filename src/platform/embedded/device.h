#pragma once
// The embedded small services of the device.
#include <functional>
#include <vector>

#include "platform/embedded/backend.h"
#include "platform/services/device.h"

namespace platform {

class EmbeddedReachability : public Reachability {
public:
    explicit EmbeddedReachability(Backend& backend) : backend(backend) {}
    bool IsReachable() const override { return backend.reachable; }
    // The embedded services are always at hand; only --offline, or a test, cuts them off.
    void SetReachable(bool reachable) { backend.reachable = reachable; }

private:
    Backend& backend;
};

class EmbeddedVibration : public Vibration {
public:
    static constexpr int milliseconds = 60;
    explicit EmbeddedVibration(Backend& backend) : backend(backend) {}
    void Vibrate() override { backend.presenter->Vibrate(milliseconds); }

private:
    Backend& backend;
};

class EmbeddedToast : public Toast {
public:
    explicit EmbeddedToast(Backend& backend) : backend(backend) {}
    void Show(const QString& text) override { backend.presenter->ShowToast(text); }

private:
    Backend& backend;
};

class EmbeddedLinks : public Links {
public:
    using Opener = std::function<bool(const QString&)>;
    // By default the desktop's browser or mail program opens the address.
    explicit EmbeddedLinks(Opener opener = {});
    bool Open(const QString& url) override;
    std::vector<QString> opened;

private:
    Opener opener;
};

// Leaves the shared picture and text in a folder where the player can get them, and says where.
class EmbeddedSharing : public Sharing {
public:
    EmbeddedSharing(Backend& backend, QString folder) : backend(backend), folder(std::move(folder)) {}
    void Share(const ShareItem& item, Completion<> done = {}) override;
    const QString& Folder() const { return folder; }

private:
    Result<> Keep(const ShareItem& item);
    Backend& backend;
    QString folder;
};

class EmbeddedReview : public Review {
public:
    explicit EmbeddedReview(Backend& backend) : backend(backend) {}
    void RequestReview(Completion<int> done) override;
    void LaunchReview(int token, Completion<> done) override;
    // The stars the player gave, 0 when none.
    int Stars() const;

private:
    Backend& backend;
    int nextToken = 1;
    std::vector<int> tokens;
};

class EmbeddedUpdate : public Update {
public:
    EmbeddedUpdate(Backend& backend, QString latestVersion)
        : backend(backend), latest(std::move(latestVersion)) {}
    void CheckForUpdate(const QString& installedVersion, Completion<bool> done) override;

private:
    Backend& backend;
    QString latest;
};

class EmbeddedPermissions : public Permissions {
public:
    explicit EmbeddedPermissions(Backend& backend) : backend(backend) {}
    bool IsGranted(const QString& permission) const override;
    void Request(const QString& permission, Completion<bool> done) override;

private:
    Backend& backend;
};

class EmbeddedDependencies : public Dependencies {
public:
    explicit EmbeddedDependencies(Backend& backend) : backend(backend) {}
    void Check(Completion<> done) override;

private:
    Backend& backend;
};

}  // namespace platform
