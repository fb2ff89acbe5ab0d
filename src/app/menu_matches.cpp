// Matches played from the menus in the shown window, as a player goes: from the map through an arena's popup,
// its road and the warrior choice into the level, won at once by the developer key, and on through the
// results back to the map, where the resident memory is read.
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <string_view>

#include "app/bench.h"
#include "app/shown_screen.h"
#include "core/dev_settings.h"
#include "core/shared_enums.h"
#include "engine/runtime/input.h"
#include "engine/runtime/registry.h"
#include "engine/runtime/runtime.h"
#include "match/game_controller.h"
#include "match/user_data.h"
#include "menus/level_road_screen.h"
#include "menus/level_template.h"
#include "menus/map/arena_map_screen.h"
#include "roster/choose_warrior.h"
#include "roster/warrior_model.h"
#include "shell/screen_names.h"
#include "shell/user_interface.h"

namespace {

// The wall time between two looks at the window, and how long the map settles before its memory is read.
constexpr int kTickMs = 250, kSettleTicks = 12, kGiveUpTicks = 4 * 120;

bool Seen(const QQuickItem* item) {
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0) return false;
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (i->opacity() <= 0) return false;
    return true;
}

bool Names(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return true;
    if (const QQmlContext* c = qmlContext(item); c && c->nameForObject(item) == name) return true;
    const QVariant text = item->property("text");
    return text.metaType() == QMetaType::fromType<QString>() && text.toString() == name;
}

QQuickItem* FindShown(QQuickItem* item, const QString& name) {
    if (!item->isVisible()) return nullptr;
    if (Names(item, name) && Seen(item)) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = FindShown(child, name)) return found;
    return nullptr;
}

void SendMouse(QQuickWindow* window, QEvent::Type type, QPointF at) {
    QMouseEvent event(type, at, at, window->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

// A press and release on the middle of the named control, if the window shows it.
bool Tap(QQuickWindow* window, const QString& name) {
    QQuickItem* item = FindShown(window->contentItem(), name);
    if (!item) return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    SendMouse(window, QEvent::MouseButtonPress, centre);
    SendMouse(window, QEvent::MouseButtonRelease, centre);
    return true;
}

bool MatchRunning() {
    const GameController* match = GameController::instance();
    return match && !match->ActiveSeats().empty();
}

QString ArenaName(Battlefield arena) {
    const std::string_view name = kBattlefieldNames[size_t(arena)];
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

class MenuMatches {
public:
    MenuMatches(engine::Runtime& runtime, int count, std::function<void(int)> onMap,
                std::function<void()> done)
        : window(runtime.window()), count(count), onMap(std::move(onMap)), done(std::move(done)) {}

    void Tick() {
        if (++ticks > kGiveUpTicks) return Finish("no way on from the screens shown");
        if (MatchRunning()) {
            // The match's first moments, then the developer key wins it.
            if (++matchTicks == 1) ++played;
            if (matchTicks == 8) engine::PressKey(Qt::Key_V);
            if (matchTicks <= 8) return;
        }
        if (!GameController::instance()) matchTicks = 0;
        if (ShownAs<LevelSelectionScreen>()) return OnMap();
        mapTicks = 0;
        // The versus screen leads into the match by itself; its one control is the way back.
        if (UserInterface::instance() && UserInterface::instance()->IsScreenShown(ScreenNames::Loading))
            return;
        if (TapStart()) return;
        LeadOn();
    }
    bool finished = false;

private:
    void Finish(const char* why = nullptr) {
        if (why) {
            QString shown;
            if (UserInterface* hub = UserInterface::instance())
                for (BaseScreen* screen : hub->ShownScreens())
                    shown += " " + ScreenNameText(screen->screenName());
            std::fprintf(stderr, "tolvane: matches from the menus stopped after %d: %s (shown:%s)\n", played,
                         why, qPrintable(shown));
        }
        finished = true;
        done();
    }

    void OnMap() {
        if (++mapTicks < kSettleTicks) return;
        if (played > noted) {
            noted = played;
            onMap(played);
            SaveShotIfAsked(window, QString("map_after_%1_matches").arg(played));
            ticks = 0;
        }
        if (played >= count) return Finish();
        if (mapTicks % 4 == 0 && !TapStart()) OpenArena();
    }

    // The first awake arena on the map whose road goes on, else the first resting one, to be repaired.
    void OpenArena() {
        const auto& arenas = ShownAs<LevelSelectionScreen>()->arenas();
        for (const bool resting : {false, true})
            for (const auto& entry : arenas)
                if (entry.look != ArenaLook::Locked && entry.look != ArenaLook::Finished &&
                    (entry.look == ArenaLook::Asleep) == resting) {
                    Tap(window, "arena" + ArenaName(entry.arena.battlefield));
                    return;
                }
    }

    // The way into a match from an arena's popup: its day (once it is bought or repaired with the coins the
    // wins brought), the road's current level, an awake warrior.
    bool TapStart() {
        if (Tap(window, "arenaDay") || Tap(window, "arenaBuy") || Tap(window, "arenaRepair")) return true;
        if (auto* road = ShownAs<LevelRoadScreen>(); road && road->activeLevel()) {
            const auto& levels = road->levels();
            const auto at = std::ranges::find(levels, road->activeLevel());
            return Tap(window, QString::number(at - levels.begin() + 1));
        }
        if (auto* choice = ShownAs<ChooseWarrior>()) {
            if (choice->startAllowed()) return Tap(window, "warriorStart");
            for (WarriorModel* card : engine::FindAll<WarriorModel>())
                if (card->isUnlocked && card->isAvaiable && Tap(window, card->nameDisplay.text()))
                    return true;
            // Every warrior shown rests after its wins: the chosen one is woken for a few matches with the
            // coins the wins brought, as the choice offers.
            return Tap(window, "wakeTemp") || Tap(window, "chevronRight");
        }
        return false;
    }

    // The controls that lead on from the match's end and the screens after it, the next one each time.
    void LeadOn() {
        static const char* const leadOn[] = {
            "resultsContinue",  "rewardContinue", "saveButton",       "btnContinue", "continueButton",
            "helpGotIt",        "levelContinue",  "narratorContinue", "claimButton", "closeButton",
            "guestLoginButton", "menuHelp",       "goalsBack",        "backButton"};
        if (ticks % 3 != 0) return;
        const size_t n = std::size(leadOn);
        for (size_t i = 0; i < n; ++i)
            if (Tap(window, leadOn[(cursor + i) % n])) {
                cursor = (cursor + i + 1) % n;
                return;
            }
    }

    QQuickWindow* window;
    int count, played = 0, noted = 0, ticks = 0, matchTicks = 0, mapTicks = 0;
    size_t cursor = 0;
    std::function<void(int)> onMap;
    std::function<void()> done;
};

}  // namespace

void PlayMatchesFromMenus(engine::Runtime& runtime, int count, std::function<void(int)> onMap,
                          std::function<void()> done) {
    // The developer key that wins a match acts only with the keys' setting on.
    if (DevSettings* dev = DevSettings::instance()) dev->KeyboardMapping = true;
    auto* matches = new MenuMatches(runtime, count, std::move(onMap), std::move(done));
    auto* timer = new QTimer(runtime.window());
    QObject::connect(timer, &QTimer::timeout, timer, [matches, timer] {
        matches->Tick();
        if (!matches->finished) return;
        timer->deleteLater();
        delete matches;
    });
    timer->start(kTickMs);
}

ItemCount CountItems(const QQuickItem* root) {
    ItemCount count{1, root->isVisible() ? 1 : 0};
    for (const QQuickItem* child : root->childItems()) {
        const ItemCount below = CountItems(child);
        count.all += below.all, count.visible += below.visible;
    }
    return count;
}

void SaveShotIfAsked(QQuickWindow* window, const QString& name) {
    if (const QString dir = qEnvironmentVariable("TOLVANE_SHOTS"); !dir.isEmpty())
        window->grabWindow().save(QDir(dir).filePath(name + ".png"));
}
