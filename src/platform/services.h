#pragma once
// The one place that holds the game's preferences and the chosen provider of every outside service. The
// application builds it once from the command line (--offline, --cloud FILE); tests build their own and may
// swap any provider. Game code reaches it through platform::services().
#include <QString>
#include <memory>
#include <vector>

#include "platform/services/account.h"
#include "platform/services/ads.h"
#include "platform/services/analytics.h"
#include "platform/services/cloud.h"
#include "platform/services/device.h"
#include "platform/services/faults.h"
#include "platform/services/notifications.h"
#include "platform/services/presenter.h"
#include "platform/services/publisher_settings.h"
#include "platform/services/purchases.h"
#include "platform/services/rewards_store.h"
#include "platform/store/preferences.h"

namespace platform {

struct Backend;
class AnalyticsLog;

struct ServicesOptions {
    QString dataFolder;   // already owned by this process (DataFolder)
    QString cloudFile;    // empty: "cloud.sqlite" in the data folder
    QString shareFolder;  // empty: "shared" in the data folder
    bool offline = false;
    const PublisherSettings* settings = nullptr;  // null: the shipped data/publisher.json
};

class Services {
public:
    explicit Services(const ServicesOptions& options);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Why the preferences or the cloud file could not be opened; empty when all is well.
    QString error() const;

    Preferences& preferences() { return *prefs; }
    const PublisherSettings& settings() const { return *publisher; }
    const QString& dataFolder() const { return folder; }
    // The application's temporary cache folder (the shared screenshot goes here).
    QString cacheFolder() const;

    GamesService& games() { return *gamesService; }
    AuthService& auth() { return *authService; }
    CloudDatabase& cloud() { return *cloudDatabase; }
    ServerTime& serverTime() { return *serverClock; }
    Advertising& ads() { return *advertising; }
    Purchases& purchases() { return *store; }
    RewardsStore& rewardsStore() { return *rewards; }
    Analytics& analytics() { return *analyticsService; }
    SocialSdk& social() { return *socialSdk; }
    Notifications& notifications() { return *notificationService; }
    Reachability& reachability() { return *network; }
    Vibration& vibration() { return *vibrator; }
    Toast& toast() { return *toaster; }
    Links& links() { return *linkOpener; }
    Sharing& sharing() { return *shareSheet; }
    Review& review() { return *reviewFlow; }
    Update& update() { return *updateFlow; }
    Permissions& permissions() { return *permissionRequests; }
    Dependencies& dependencies() { return *dependencyCheck; }

    // The embedded providers' shared parts, for tests: the fault plan, the headless presenter, the network.
    FaultPlan& faults();
    HeadlessPresenter& headlessPresenter();
    // The game's UI sets its presenter once it exists; null goes back to the headless one.
    void SetPresenter(Presenter* presenter);
    void SetReachable(bool reachable);
    const AnalyticsLog& analyticsLog() const { return *log; }

    // Swaps one provider, as a test or another platform may.
    void Replace(std::unique_ptr<GamesService> p) { Swap(gamesService, std::move(p)); }
    void Replace(std::unique_ptr<AuthService> p) { Swap(authService, std::move(p)); }
    void Replace(std::unique_ptr<CloudDatabase> p) { Swap(cloudDatabase, std::move(p)); }
    void Replace(std::unique_ptr<ServerTime> p) { Swap(serverClock, std::move(p)); }
    void Replace(std::unique_ptr<Advertising> p) { Swap(advertising, std::move(p)); }
    void Replace(std::unique_ptr<Purchases> p) { Swap(store, std::move(p)); }
    void Replace(std::unique_ptr<RewardsStore> p) { Swap(rewards, std::move(p)); }
    void Replace(std::unique_ptr<Analytics> p) { Swap(analyticsService, std::move(p)); }
    void Replace(std::unique_ptr<SocialSdk> p) { Swap(socialSdk, std::move(p)); }
    void Replace(std::unique_ptr<Notifications> p) { Swap(notificationService, std::move(p)); }
    void Replace(std::unique_ptr<Reachability> p) { Swap(network, std::move(p)); }
    void Replace(std::unique_ptr<Vibration> p) { Swap(vibrator, std::move(p)); }
    void Replace(std::unique_ptr<Toast> p) { Swap(toaster, std::move(p)); }
    void Replace(std::unique_ptr<Links> p) { Swap(linkOpener, std::move(p)); }
    void Replace(std::unique_ptr<Sharing> p) { Swap(shareSheet, std::move(p)); }
    void Replace(std::unique_ptr<Review> p) { Swap(reviewFlow, std::move(p)); }
    void Replace(std::unique_ptr<Update> p) { Swap(updateFlow, std::move(p)); }
    void Replace(std::unique_ptr<Permissions> p) { Swap(permissionRequests, std::move(p)); }
    void Replace(std::unique_ptr<Dependencies> p) { Swap(dependencyCheck, std::move(p)); }

    // The services game code reaches; set by the application (and by tests) to the one they built.
    static void MakeCurrent(Services* services);

private:
    // A swapped-out provider may still have answers on their way; it is kept until the services end.
    template <class T>
    void Swap(std::unique_ptr<T>& slot, std::unique_ptr<T> provider) {
        retired.push_back(std::shared_ptr<T>(std::move(slot)));
        slot = std::move(provider);
    }

    QString folder;
    const PublisherSettings* publisher;
    std::unique_ptr<Preferences> prefs;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<AnalyticsLog> log;
    std::unique_ptr<GamesService> gamesService;
    std::unique_ptr<AuthService> authService;
    std::unique_ptr<CloudDatabase> cloudDatabase;
    std::unique_ptr<ServerTime> serverClock;
    std::unique_ptr<Advertising> advertising;
    std::unique_ptr<Purchases> store;
    std::unique_ptr<RewardsStore> rewards;
    std::unique_ptr<Analytics> analyticsService;
    std::unique_ptr<SocialSdk> socialSdk;
    std::unique_ptr<Notifications> notificationService;
    std::unique_ptr<Reachability> network;
    std::unique_ptr<Vibration> vibrator;
    std::unique_ptr<Toast> toaster;
    std::unique_ptr<Links> linkOpener;
    std::unique_ptr<Sharing> shareSheet;
    std::unique_ptr<Review> reviewFlow;
    std::unique_ptr<Update> updateFlow;
    std::unique_ptr<Permissions> permissionRequests;
    std::unique_ptr<Dependencies> dependencyCheck;
    std::vector<std::shared_ptr<void>> retired;
};

// The current services; the application makes them before any game code runs.
Services& services();

}  // namespace platform
