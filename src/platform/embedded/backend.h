#pragma once
// What the embedded providers share: the cloud file (accounts, cloud copies, scores and balances), this
// device's own records in the data folder, the fault plan, the presenter and the network switch.
#include <QString>
#include <memory>

#include "engine/core/lifetime.h"
#include "platform/services/deliver.h"
#include "platform/services/presenter.h"
#include "platform/store/database.h"
#include "platform/store/preferences.h"

namespace platform {

struct Backend {
    Backend(const QString& dataFolder, const QString& cloudFile);

    FaultPlan faults;
    HeadlessPresenter headless;
    Presenter* presenter = &headless;
    Database cloud;      // shared by every device that names the same file
    Preferences device;  // this device's sign-in, permissions, purchases, notifications
    QString dataFolder;
    bool reachable = true;
    engine::Lifetime lifetime;  // ends before the rest, so no late completion finds a dead provider

    static QString Unreachable() { return QStringLiteral("the network is unreachable"); }
    // The server's clock: the game's clock in UTC, so that tests and the soak can move it.
    static qint64 ServerNowMs();
    // A random id of `length` lowercase hexadecimal digits.
    static QString NewId(int length);
    // The authenticated user of this device, remembered in its data folder; empty when nobody is signed in.
    QString SignedInUser() const;
    static constexpr const char* signedInUserKey = "auth.userId";

    template <class T, class Work>
    void Answer(Service service, const std::string& call, Completion<T> done, Work work) {
        Deliver<T>(faults, lifetime.watch(), service, call, std::move(done), std::move(work));
    }
    template <class T, class Ask>
    void AskPlayer(Service service, const std::string& call, Completion<T> done, Ask ask) {
        AskThenDeliver<T>(faults, lifetime.watch(), service, call, std::move(done), std::move(ask));
    }
};

}  // namespace platform
