/*
 * Builds the stores and the embedded provider of every outside service, and gives game code one
 * current set of them through services(). All providers but the link opener share one Backend, so
 * the fault plan, presenter and reachability set here affect them together. The owner makes a
 * Services object, calls MakeCurrent and only then lets game code run. On destruction the
 * backend's lifetime is ended before any provider goes.
 */
#include "platform/services.h"

#include <QDir>

#include "platform/embedded/account.h"
#include "platform/embedded/ads.h"
#include "platform/embedded/analytics.h"
#include "platform/embedded/cloud.h"
#include "platform/embedded/device.h"
#include "platform/embedded/notifications.h"
#include "platform/embedded/purchases.h"
#include "platform/embedded/rewards_store.h"

namespace platform {
namespace {

// Not owned: whoever built the services keeps them alive while they are current.
Services* current = nullptr;

// A path chosen in the options is used as given; only the fallback name is placed inside the
// folder.
QString InFolder(const QString& folder, const QString& chosen, const char* fallback) {
    return chosen.isEmpty() ? QDir(folder).filePath(QString::fromUtf8(fallback)) : chosen;
}

}  // namespace

// Members are initialised in the order the class declares them, so folder must stay declared
// before the stores that build paths from it. The providers hold references to the backend, the
// log and the settings. The first two are declared ahead of them and so outlive them; settings
// passed in the options must outlive this object too.
Services::Services(const ServicesOptions& options)
    : folder(options.dataFolder),
      publisher(options.settings ? options.settings : &PublisherSettings::Shipped()),
      prefs(std::make_unique<Preferences>(QDir(folder).filePath("preferences.sqlite"))),
      backend(std::make_unique<Backend>(folder, InFolder(folder, options.cloudFile, "cloud.sqlite"))),
      log(std::make_unique<AnalyticsLog>(QDir(folder).filePath("analytics.log"))) {
    Backend& b = *backend;
    b.reachable = !options.offline;
    gamesService = std::make_unique<EmbeddedGames>(b);
    authService = std::make_unique<EmbeddedAuth>(b);
    cloudDatabase = std::make_unique<EmbeddedCloud>(b);
    serverClock = std::make_unique<EmbeddedServerTime>(b);
    advertising = std::make_unique<EmbeddedAds>(b);
    store = std::make_unique<EmbeddedPurchases>(b);
    rewards = std::make_unique<EmbeddedRewardsStore>(b, *publisher);
    analyticsService = std::make_unique<EmbeddedAnalytics>(b, *log);
    socialSdk = std::make_unique<EmbeddedSocial>(b, *log);
    // This constructor already reads the stored notifications, so the backend must be complete by
    // now.
    notificationService = std::make_unique<EmbeddedNotifications>(b);
    network = std::make_unique<EmbeddedReachability>(b);
    vibrator = std::make_unique<EmbeddedVibration>(b);
    toaster = std::make_unique<EmbeddedToast>(b);
    linkOpener = std::make_unique<EmbeddedLinks>();
    shareSheet = std::make_unique<EmbeddedSharing>(b, InFolder(folder, options.shareFolder, "shared"));
    reviewFlow = std::make_unique<EmbeddedReview>(b);
    // The latest version is copied here, so a later change to the settings does not reach the
    // update check.
    updateFlow = std::make_unique<EmbeddedUpdate>(b, publisher->latestVersion);
    permissionRequests = std::make_unique<EmbeddedPermissions>(b);
    dependencyCheck = std::make_unique<EmbeddedDependencies>(b);
}

Services::~Services() {
    // Late completions of the embedded providers see their lifetime ended and stay silent.
    backend->lifetime.End();
    // Ending a set that is not current, such as one a test built, leaves the current one in place.
    if (current == this) current = nullptr;
}

// Reports the first store that failed, in the order preferences, cloud, device.
QString Services::error() const {
    if (!prefs->ok()) return prefs->error();
    if (!backend->cloud.ok()) return backend->cloud.error();
    if (!backend->device.ok()) return backend->device.error();
    return {};
}

QString Services::cacheFolder() const {
    QString cache = QDir(folder).filePath("cache");
    // The folder is made on each call, so it comes back if it was deleted meanwhile; mkpath
    // accepts one that already exists.
    QDir().mkpath(cache);
    return cache;
}

FaultPlan& Services::faults() {
    return backend->faults;
}

HeadlessPresenter& Services::headlessPresenter() {
    return backend->headless;
}

void Services::SetPresenter(Presenter* presenter) {
    // The presenter is not owned, so the UI must pass null before destroying its own. The headless
    // one steps in, so providers can use the pointer without a null test.
    backend->presenter = presenter ? presenter : &backend->headless;
}

void Services::SetReachable(bool reachable) {
    backend->reachable = reachable;
}

void Services::MakeCurrent(Services* services) {
    current = services;
}

Services& services() {
    // qFatal ends the program, so the null pointer below is never followed.
    if (!current) qFatal("the outside services are used before the application made them");
    return *current;
}

}  // namespace platform
