/*
 * Pins down how event lists behave when listeners come, go or fail, also in the middle of a raise.
 * Subscribers append their names to one shared log, so order and number of calls can be compared
 * in a single step. Most tests use a list owned by the fixture. The others go through the static
 * events of EventManager and their caller functions, which may change an argument or hold an event
 * back depending on the running match and the recording switch.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/event_manager.h"
#include "core/running_match.h"

namespace {

// A subscriber that records its calls in a shared log, under its own name.
struct Listener {
    std::string name;
    // Borrowed from the fixture, so that two listeners write into one sequence and their relative
    // order can be seen.
    std::vector<std::string>* log;
    void Heard() { log->push_back(name); }
    void Other() { log->push_back(name + "-other"); }
};

class EventBus : public ::testing::Test {
protected:
    // The static events outlive the test and still hold pointers to objects local to its body, so
    // they are emptied before anything can raise them again. The recording switch and the match
    // probe go back to their defaults for the same reason.
    void TearDown() override {
        list.Clear();
        EventManager::UserdialougeTextAnimEvent.Clear();
        EventManager::SaveDataToSpecificColumnEvent.Clear();
        EventManager::isRecordingEvents = true;
        SetMatchProbe({});
    }
    std::vector<std::string> log;
    Listener a{"a", &log}, b{"b", &log};
    EventList<> list;
};

TEST_F(EventBus, CallsInSubscriptionOrderAndACopySubscribedTwiceTwice) {
    list.Subscribe(&a, &Listener::Heard);
    list.Subscribe(&b, &Listener::Heard);
    list.Subscribe(&a, &Listener::Heard);
    list.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

    // One unsubscribe removes the last copy only.
    log.clear();
    list.Unsubscribe(&a, &Listener::Heard);
    list.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventBus, UnsubscribeMatchesReceiverAndOperationAndNothingElse) {
    list.Subscribe(&a, &Listener::Heard);
    list.Subscribe(&a, &Listener::Other);
    list.Subscribe(&b, &Listener::Heard);
    // Receiver b and the operation Other each occur in the list, but not together, so a match on
    // just one of the two would wrongly remove an entry.
    list.Unsubscribe(&b, &Listener::Other);  // never subscribed: no change
    list.Unsubscribe(&a, &Listener::Heard);  // a fresh wrapper of a subscribed pair
    list.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a-other", "b"}));
}

TEST_F(EventBus, ACallbackThatUnsubscribesItselfLetsTheRestRunAndIsGoneNextTime) {
    struct Once {
        EventList<>* list;
        std::vector<std::string>* log;
        void Run() {
            log->push_back("once");
            // The list changes while it is being walked. The raise must neither skip the listener
            // after this one nor call this one again: the first raise logs once and a, the second
            // only a.
            list->Unsubscribe(this, &Once::Run);
        }
    } once{&list, &log};
    list.Subscribe(&once, &Once::Run);
    list.Subscribe(&a, &Listener::Heard);
    list.Raise();
    list.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"once", "a", "a"}));
}

TEST_F(EventBus, ASubscriptionMadeDuringARaiseCountsFromTheNextRaise) {
    struct Recruiter {
        EventList<>* list;
        Listener* recruit;
        // Each run adds b again. The first raise adds a copy that stays silent, the second calls
        // that copy and adds another, so the log holds one b after two raises.
        void Run() { list->Subscribe(recruit, &Listener::Heard); }
    } recruiter{&list, &b};
    list.Subscribe(&recruiter, &Recruiter::Run);
    list.Raise();
    EXPECT_TRUE(log.empty());
    list.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(EventBus, EnableDisableEnableLeavesOneSubscription) {
    for (int i = 0; i < 2; ++i) {
        EventManager::DisableIndicationEvent.Subscribe(&a, &Listener::Heard);                // enabled
        // Only the first round is undone, which gives the sequence subscribe, unsubscribe,
        // subscribe and must leave a single entry.
        if (i == 0) EventManager::DisableIndicationEvent.Unsubscribe(&a, &Listener::Heard);  // disabled
    }
    EventManager::DisableIndicationEventCaller();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EventManager::DisableIndicationEvent.Unsubscribe(&a, &Listener::Heard);
    // The fixture's clean-up does not clear this static event, so the test has to leave it empty
    // itself.
    EXPECT_EQ(EventManager::DisableIndicationEvent.Count(), 0u);
}

TEST_F(EventBus, AFailingCallbackStopsTheRaiseAndReachesTheRaiser) {
    struct Thrower {
        void Run() { throw std::runtime_error("broken"); }
    } thrower;
    list.Subscribe(&thrower, &Thrower::Run);
    list.Subscribe(&a, &Listener::Heard);
    EXPECT_THROW(list.Raise(), std::runtime_error);
    EXPECT_TRUE(log.empty());
    // The exception ends the raise before the second listener is reached, but removes neither
    // subscription, so a later raise would fail in the same way.
    EXPECT_EQ(list.Count(), 2u);
}

TEST_F(EventBus, ArgumentsArriveUnchangedAndFreeFunctionsAreKnownByAddress) {
    // A lambda turns into a plain function pointer only when it captures nothing, so the results
    // go into a static. It is cleared because it would keep its values if the test ran twice in
    // one process.
    static std::vector<int> seen;
    seen.clear();
    EventList<int, const QString&> withArguments;
    void (*record)(int, const QString&) = [](int value, const QString& text) {
        // With 40 and a text of two characters this stores 42, so one number shows that both
        // arguments arrived.
        seen.push_back(value + text.size());
    };
    withArguments.Subscribe(record);
    withArguments.Raise(40, "ab");
    withArguments.Unsubscribe(record);
    withArguments.Raise(1, "");
    EXPECT_EQ(seen, (std::vector<int>{42}));

    // A callable that is not one method is known by an explicit receiver and tag.
    static const int tag = 0;
    withArguments.Subscribe(this, &tag, [](int value, const QString&) { seen.push_back(value); });
    withArguments.Raise(7, "");
    withArguments.Unsubscribe(this, &tag);
    withArguments.Raise(8, "");
    EXPECT_EQ(seen, (std::vector<int>{42, 7}));
}

TEST_F(EventBus, TheTutorialHearsUseTheDiceWhereOtherMatchesHearUseACardOrTheDice) {
    std::vector<DialougeType> heard;
    struct Bubble {
        std::vector<DialougeType>* heard;
        void Show(DialougeType type, const QString&, int) { heard->push_back(type); }
    } bubble{&heard};
    EventManager::UserdialougeTextAnimEvent.Subscribe(&bubble, &Bubble::Show);

    const auto raiseBoth = [] {
        EventManager::UserdialougeTextAnimEventCaller(DialougeType::UserUseCardOrDice, {}, -1);
        // Captured is the control: it has to come through unchanged in all three situations, while
        // the first type is swapped in the tutorial.
        EventManager::UserdialougeTextAnimEventCaller(DialougeType::Captured, {}, -1);
    };
    raiseBoth();  // on the menus
    SetMatchProbe([] { return std::optional(RunningMatch{.tutorial = false}); });
    raiseBoth();
    SetMatchProbe([] { return std::optional(RunningMatch{.tutorial = true}); });
    raiseBoth();

    using D = DialougeType;
    EXPECT_EQ(heard, (std::vector<D>{D::UserUseCardOrDice, D::Captured, D::UserUseCardOrDice, D::Captured,
                                     D::UserUseDice, D::Captured}));
}

TEST_F(EventBus, ColumnWritesReachTheLogOnlyWhileRecording) {
    int writes = 0;
    struct Log {
        int* writes;
        void Write(int, const QString&, const QString&, bool) { ++*writes; }
    } csv{&writes};
    EventManager::SaveDataToSpecificColumnEventCaller(1, "Dice Value", "6", false);  // no writer: nothing
    EventManager::SaveDataToSpecificColumnEvent.Subscribe(&csv, &Log::Write);
    EventManager::SaveDataToSpecificColumnEventCaller(1, "Dice Value", "6", false);
    EventManager::isRecordingEvents = false;
    EventManager::SaveDataToSpecificColumnEventCaller(2, "Dice Value", "3", false);
    // Of three calls one counts: the first had no writer yet and the third came with recording
    // off.
    EXPECT_EQ(writes, 1);
}

}  // namespace
