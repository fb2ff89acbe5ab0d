#pragma once
// The device's small services: network reachability, a one-shot vibration, toasts, opening links, the share
// sheet, the in-app review and update flows, runtime permissions and the start-up dependency check.
#include <QString>

#include "platform/services/result.h"

namespace platform {

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool IsReachable() const = 0;
};

class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void Vibrate() = 0;
};

class Toast {
public:
    virtual ~Toast() = default;
    virtual void Show(const QString& text) = 0;
};

class Links {
public:
    virtual ~Links() = default;
    // Opens a web or mail address; false when the address is refused or nothing can open it.
    virtual bool Open(const QString& url) = 0;
};

struct ShareItem {
    QString picture;  // a PNG file
    QString text, link;
};

class Sharing {
public:
    virtual ~Sharing() = default;
    virtual void Share(const ShareItem& item, Completion<> done = {}) = 0;
};

class Review {
public:
    virtual ~Review() = default;
    virtual void RequestReview(Completion<int> done) = 0;  // a token for LaunchReview
    virtual void LaunchReview(int token, Completion<> done) = 0;
};

class Update {
public:
    virtual ~Update() = default;
    // Whether a newer version than `installedVersion` is out.
    virtual void CheckForUpdate(const QString& installedVersion, Completion<bool> done) = 0;
};

class Permissions {
public:
    virtual ~Permissions() = default;
    virtual bool IsGranted(const QString& permission) const = 0;
    virtual void Request(const QString& permission, Completion<bool> done) = 0;
};

class Dependencies {
public:
    virtual ~Dependencies() = default;
    // Ok when the cloud services can be used.
    virtual void Check(Completion<> done) = 0;
};

}  // namespace platform
