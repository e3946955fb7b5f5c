/*
 * Checks how named notifications reach their observers: registration, delivery, removal, the
 * pruning of destroyed observers and posts delayed in real or game time. A listener registers a
 * handler with the center under a name, and a post runs the handlers found under that name. The
 * outcome is read from Listener::received, from the center's listnersData and from the log. Each
 * test has its own world and so its own center, and registrations do not carry over. Delayed posts
 * come due only as the test moves the world on with Advance.
 */
#include <any>
#include <string>
#include <vector>

#include "FoundationTest.h"
#include "foundation/NotificationCenter.h"

using Tavrix::Core::NotificationSystem::NotificationCenter;
using Tavrix::Core::NotificationSystem::NotificationInfo;
using Tavrix::Core::Utility::Log;

namespace {

// An observer that writes down what reached it.
class Listener : public Engine::Component {
public:
    std::vector<std::string> received;  // "<name>:<data as text>"

    void Observe(const std::string& name) {
        // The handler holds a bare `this`, so it must not run once the listener is destroyed;
        // passing the listener as observer is what lets the center know. The name is captured by
        // copy because the parameter is only a reference and the handler outlives the call.
        NotificationCenter::Me()->AddObserver(this, name, [this, name](const std::any& data) {
            // The pointer form of any_cast gives null instead of throwing. A text is recorded as
            // it is, data of another type as "?", and a post without data as "-", for example
            // "AdFail:-".
            const auto* text = std::any_cast<std::string>(&data);
            received.push_back(name + ":" + (text ? *text : data.has_value() ? "?" : "-"));
        });
    }
};

class NotificationCenterTest : public FoundationTest {
protected:
    Listener* MakeListener(const std::string& name) { return world.CreateGameObject(name)->AddComponent<Listener>(); }
    NotificationCenter& center() { return *NotificationCenter::Me(); }
    // Gives 0 both for an unknown name and for a name whose observers are all gone; Observed tells
    // the two apart.
    size_t ObserverCount(const std::string& name) {
        const auto it = center().listnersData().find(name);
        return it == center().listnersData().end() ? 0 : it->second.size();
    }
    bool Observed(const std::string& name) { return center().listnersData().count(name) > 0; }
};

TEST_F(NotificationCenterTest, CreatesItselfUnderTheCoreHierarchy) {
    NotificationCenter* center = NotificationCenter::Me();
    ASSERT_NE(center, nullptr);
    // The path follows the namespace of the class, with one object for each level.
    EXPECT_EQ(&center->gameObject(), world.Find("Tavrix/Core/NotificationSystem/NotificationCenter"));
    EXPECT_TRUE(world.IsPersistent(center->gameObject()));
}

TEST_F(NotificationCenterTest, DeliversTheDataUnchangedInRegistrationOrder) {
    Listener* first = MakeListener("First");
    Listener* second = MakeListener("Second");
    std::vector<std::string> order;
    // The listener made second registers first, so the expected order can come only from
    // registration and not from creation.
    center().AddObserver(second, "AdSuccess", [&](const std::any&) { order.push_back("second"); });
    center().AddObserver(first, "AdSuccess", [&](const std::any& data) {
        order.push_back("first");
        EXPECT_EQ(std::any_cast<std::string>(data), "AdMob");
    });

    // The sender observes the name too and still gets its own post. std::string is spelled out
    // because a std::any made from a bare literal holds a const char*, which any_cast<std::string>
    // refuses.
    center().PostNotification(first, "AdSuccess", std::string("AdMob"));

    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(Log::logDataOnScreen(), "");
}

TEST_F(NotificationCenterTest, PostingANameNobodyObservesOnlyWarns) {
    Listener* broker = MakeListener("Broker");

    center().PostNotification(broker, "AdFail");
    // Without a sender the "Sent by" part is left out of the warning; with one it shows the name
    // of the sender's object.
    center().PostNotification(nullptr, "AdCancelled");

    EXPECT_TRUE(Logged("w: @ 14:5:9.87: NotificationCenter::PostNotification => Method: AdFail Sent by: Broker "
                       "not found in listners data."));
    EXPECT_TRUE(Logged("w: @ 14:5:9.87: NotificationCenter::PostNotification => Method: AdCancelled "
                       "not found in listners data."));
}

TEST_F(NotificationCenterTest, EmptyNamesAreLoggedAndIgnored) {
    Listener* listener = MakeListener("Listener");

    center().AddObserver(listener, "", [](const std::any&) { FAIL() << "no handler may run"; });
    center().PostNotification(listener, "");

    // Neither call leaves an entry. The levels differ: an empty name is an information line when
    // registering and an error line when posting.
    EXPECT_TRUE(center().listnersData().empty());
    EXPECT_TRUE(Logged("i: @ 14:5:9.87: NotificationCenter::AddObserver => empty name specificed for method in "
                       "AddListener."));
    EXPECT_TRUE(Logged("e: @ 14:5:9.87: NotificationCenter::PostNotification => empty name sent to "
                       "NotificationCenter."));
}

TEST_F(NotificationCenterTest, RegisteringTwiceDeliversOnce) {
    Listener* listener = MakeListener("Listener");
    listener->Observe("AdSuccess");
    // The second call brings a handler object of its own, so a duplicate is known by its observer
    // and name, not by its handler.
    listener->Observe("AdSuccess");

    center().PostNotification(nullptr, "AdSuccess", std::string("AdMob"));

    EXPECT_EQ(listener->received, (std::vector<std::string>{"AdSuccess:AdMob"}));
    EXPECT_EQ(ObserverCount("AdSuccess"), 1u);
}

TEST_F(NotificationCenterTest, ObserverWithoutAHandlerIsSkippedSilently) {
    Listener* silent = MakeListener("Silent");
    Listener* listener = MakeListener("Listener");
    // A null handler is accepted at registration; delivery passes over it and goes on to the next
    // observer without a log line.
    center().AddObserver(silent, "AdFail", nullptr);
    listener->Observe("AdFail");

    center().PostNotification(nullptr, "AdFail");

    EXPECT_EQ(listener->received, (std::vector<std::string>{"AdFail:-"}));
    EXPECT_EQ(Log::logDataOnScreen(), "");
}

TEST_F(NotificationCenterTest, DestroyedObserverReceivesNothingAndIsPrunedByTheNextPost) {
    Listener* gone = MakeListener("Gone");
    Listener* stays = MakeListener("Stays");
    gone->Observe("AdSuccess");
    stays->Observe("AdSuccess");
    // The only observer of its name, for the case where pruning leaves an empty list behind.
    Listener* alone = MakeListener("Alone");
    alone->Observe("AdFail");

    world.Destroy(&gone->gameObject());
    world.Destroy(&alone->gameObject());
    // Lets the destruction finish before anything is posted.
    world.RunFrame(1.0f / 60);
    EXPECT_EQ(ObserverCount("AdSuccess"), 2u);  // pruning waits for a post

    center().PostNotification(nullptr, "AdSuccess");
    center().PostNotification(nullptr, "AdFail");

    EXPECT_EQ(stays->received, (std::vector<std::string>{"AdSuccess:-"}));
    EXPECT_EQ(ObserverCount("AdSuccess"), 1u);
    EXPECT_TRUE(Observed("AdFail"));  // the name stays, with nobody left under it
    EXPECT_EQ(ObserverCount("AdFail"), 0u);
    // An empty list still counts as a known name, so this post gives no warning. RemoveLister
    // differs: it drops the name along with its last observer.
    center().PostNotification(nullptr, "AdFail");
    EXPECT_FALSE(LogMentions("not found in listners data."));
}

TEST_F(NotificationCenterTest, RemovingTheLastObserverRemovesTheName) {
    Listener* a = MakeListener("A");
    Listener* b = MakeListener("B");
    a->Observe("AdCancelled");
    b->Observe("AdCancelled");

    center().RemoveLister(a, "AdCancelled");
    EXPECT_EQ(ObserverCount("AdCancelled"), 1u);
    center().RemoveLister(b, "AdCancelled");
    EXPECT_FALSE(Observed("AdCancelled"));
    // Removing under a name that was never registered must pass without effect.
    center().RemoveLister(b, "NeverObserved");

    // The name went with its last observer, so the post now warns as it would for a name nobody
    // ever used.
    center().PostNotification(nullptr, "AdCancelled");
    EXPECT_TRUE(a->received.empty());
    EXPECT_TRUE(LogMentions("Method: AdCancelled not found in listners data."));
}

TEST_F(NotificationCenterTest, HandlersMayChangeTheRegistrationsWhileAPostIsDelivered) {
    Listener* remover = MakeListener("Remover");
    Listener* removed = MakeListener("Removed");
    Listener* joiner = MakeListener("Joiner");
    // Registered first, so it runs before `removed` is reached and takes it out of the delivery
    // under way. On the second post it calls Observe for the joiner again; the duplicate is
    // ignored, which is why the joiner ends with one entry and not two.
    center().AddObserver(remover, "Tick", [&](const std::any&) {
        center().RemoveLister(removed, "Tick");
        joiner->Observe("Tick");
    });
    removed->Observe("Tick");

    center().PostNotification(nullptr, "Tick");
    EXPECT_TRUE(removed->received.empty());
    EXPECT_TRUE(joiner->received.empty());  // joined during the post: from the next one on

    center().PostNotification(nullptr, "Tick");
    EXPECT_EQ(joiner->received, (std::vector<std::string>{"Tick:-"}));
}

// ---- delayed posts ---------------------------------------------------------------------------------

TEST_F(NotificationCenterTest, RealTimeDelayedPostFiresWhileTheGameIsPaused) {
    Listener* listener = MakeListener("Listener");
    listener->Observe("AdSuccess");
    world.time().timeScale(0);

    // No time flag is given here, and the post still fires with the time scale at 0: real time is
    // the default.
    center().DelayedPostNotification(nullptr, "AdSuccess", std::string("AdMob"), 1.0f);
    // 0.9 s is short of the delay, and 0.9 + 0.15 = 1.05 s is past it. The margins keep the result
    // from hanging on the exact frame in which 1.0 s is reached.
    world.Advance(0.9);
    EXPECT_TRUE(listener->received.empty());
    world.Advance(0.15);
    EXPECT_EQ(listener->received, (std::vector<std::string>{"AdSuccess:AdMob"}));
}

TEST_F(NotificationCenterTest, GameTimeDelayedPostWaitsOutThePause) {
    Listener* listener = MakeListener("Listener");
    listener->Observe("AdSuccess");
    world.time().timeScale(0);

    // The last argument, false, selects game time: the five seconds that pass during the pause
    // count for nothing, and the full second starts when the scale returns to 1.
    center().DelayedPostNotification(nullptr, "AdSuccess", 1.0f, false);
    world.Advance(5.0);
    EXPECT_TRUE(listener->received.empty());

    world.time().timeScale(1);
    world.Advance(0.9);
    EXPECT_TRUE(listener->received.empty());
    world.Advance(0.15);
    EXPECT_EQ(listener->received, (std::vector<std::string>{"AdSuccess:-"}));
}

TEST_F(NotificationCenterTest, DelayedPostsRunIndependently) {
    Listener* listener = MakeListener("Listener");
    listener->Observe("AdFail");
    listener->Observe("AdSuccess");

    // Asked for first but due last. After 0.55 s only the 0.5 s post has fired; after 1.05 s both
    // have.
    center().DelayedPostNotification(NotificationInfo{nullptr, "AdFail", std::string("late")}, 1.0f);
    center().DelayedPostNotification(nullptr, "AdSuccess", std::string("early"), 0.5f, true);
    world.Advance(0.55);
    EXPECT_EQ(listener->received, (std::vector<std::string>{"AdSuccess:early"}));
    world.Advance(0.5);
    EXPECT_EQ(listener->received, (std::vector<std::string>{"AdSuccess:early", "AdFail:late"}));
}

}  // namespace
