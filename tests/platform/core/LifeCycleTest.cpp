/*
 * Pins down the order in which the world calls component hooks and when objects come and go.
 * Recorder writes each hook into a log owned by the fixture; a test changes the hierarchy or runs
 * a frame, then takes the log and compares it whole, so an extra or misplaced hook fails as surely
 * as a missing one. Activation acts at once, while Start, destruction and LoadScene wait for a
 * frame to run. Later tests cover Ref handles, path lookup, scenes, templates and the application
 * hooks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/World.h"

using namespace Engine;

namespace {

// Records every hook it receives as "name:Hook".
class Recorder : public Component {
public:
    // Keeps a reference to the log, not a copy, so the log must live longer than the component.
    explicit Recorder(std::vector<std::string>& log) : _log(log) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The object's name goes in front, so one log shows the order between several objects.
    void Note(const char* hook) { _log.push_back(name() + ":" + hook); }
    std::vector<std::string>& _log;
};

class LifeCycle : public ::testing::Test {
protected:
    std::vector<std::string> log;  // outlives the world, whose teardown still reports hooks
    World world;

    // The log may already hold Awake and OnEnable when this returns; tests that do not care about
    // them call Take first.
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        auto* go = world.CreateGameObject(name, parent);
        go->AddComponent<Recorder>(log);
        return go;
    }
    // Returns the log and leaves it empty, so each comparison covers just the hooks since the
    // previous call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

// Start is held back until the next frame and runs there right before the first Update; the second
// frame shows that it is not repeated.
TEST_F(LifeCycle, AddingToAnActiveObjectAwakesAndEnablesAtOnceAndStartsBeforeTheFirstUpdate) {
    Make("A");
    EXPECT_EQ(Take(), (Log{"A:Awake", "A:OnEnable"}));
    world.RunFrame(0.016f);
    EXPECT_EQ(Take(), (Log{"A:Start", "A:Update"}));
    world.RunFrame(0.016f);
    EXPECT_EQ(Take(), (Log{"A:Update"}));
}

// Hooks run parent first, both when switching off and on. Coming back brings OnEnable and Update,
// but no second Awake or Start.
TEST_F(LifeCycle, ParentActivationReachesChildrenButAwakeAndStartRunOnce) {
    auto* parent = Make("P");
    Make("C", parent);
    world.RunFrame(0.016f);
    Take();

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Log{"P:OnDisable", "C:OnDisable"}));
    world.RunFrame(0.016f);
    EXPECT_TRUE(Take().empty()) << "inactive objects get no Update";

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Log{"P:OnEnable", "C:OnEnable"}));
    world.RunFrame(0.016f);
    EXPECT_EQ(Take(), (Log{"P:Update", "C:Update"}));
}

// Awake belongs to the first activation, not to AddComponent, so code that relies on Awake having
// run cannot assume it under an inactive parent.
TEST_F(LifeCycle, ComponentOnAnInactiveObjectWaitsForActivationToAwake) {
    auto* parent = world.CreateGameObject("P");
    parent->SetActive(false);
    Make("C", parent);
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Log{"C:Awake", "C:OnEnable"}));
}

TEST_F(LifeCycle, ActivatingAChildUnderAnInactiveParentDoesNothing) {
    auto* parent = world.CreateGameObject("P");
    auto* child = Make("C", parent);
    Take();
    parent->SetActive(false);
    // The child's own flag is cleared while the parent is already off, so setting it again changes
    // activeSelf but not activeInHierarchy, and no hook runs.
    child->SetActive(false);
    Take();
    child->SetActive(true);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
}

// Switching the component off and on leaves the object active and does not repeat Awake.
TEST_F(LifeCycle, DisablingTheComponentItselfCallsOnDisableOnly) {
    auto* go = Make("A");
    auto* recorder = go->GetComponent<Recorder>();
    Take();
    recorder->enabled(false);
    recorder->enabled(true);
    EXPECT_EQ(Take(), (Log{"A:OnDisable", "A:OnEnable"}));
}

TEST_F(LifeCycle, ReparentingUnderAnInactiveObjectDisables) {
    auto* hidden = world.CreateGameObject("Hidden");
    hidden->SetActive(false);
    auto* go = Make("A");
    Take();
    // The object's own active flag is untouched; its new parent alone makes it inactive, and
    // OnDisable comes at once, not at the next frame.
    go->SetParent(hidden);
    EXPECT_EQ(Take(), (Log{"A:OnDisable"}));
    EXPECT_EQ(go->path(), "Hidden/A");
}

// Inside Build the hooks are collected, and they run after the callback returns, one object at a
// time with the parent first. A's Awake can therefore already find B, though B has not had its own
// Awake yet.
TEST_F(LifeCycle, BuildHoldsBackAwakeUntilEveryObjectExists) {
    world.Build([&] {
        auto* a = Make("A");
        Make("B", a);
        EXPECT_TRUE(log.empty());
    });
    EXPECT_EQ(Take(), (Log{"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable"}));
}

TEST_F(LifeCycle, DestroyWaitsForTheEndOfTheFrameThenDisablesAndDestroysTheSubtree) {
    auto* parent = Make("P");
    Make("C", parent);
    world.RunFrame(0.016f);
    Take();

    // The raw pointer dangles once the frame has ended, so the checks after it go through this
    // handle.
    Ref<GameObject> handle(parent);
    world.Destroy(parent);
    EXPECT_TRUE(handle) << "still alive until the frame ends";
    EXPECT_TRUE(parent->pendingDestroy());
    world.RunFrame(0.016f);
    // The doomed objects still get this frame's Update. Then the whole subtree is disabled before
    // any of it gets OnDestroy, so OnDestroy in the parent runs while the child still exists.
    EXPECT_EQ(Take(), (Log{"P:Update", "C:Update", "P:OnDisable", "C:OnDisable", "P:OnDestroy", "C:OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle.IsDestroyed());
    EXPECT_EQ(world.Find("P"), nullptr);
}

// The component goes at the end of the frame, like an object would, but its owner stays valid and
// no longer finds it.
TEST_F(LifeCycle, DestroyingAComponentKeepsItsObject) {
    auto* go = Make("A");
    Ref<Recorder> recorder(go->GetComponent<Recorder>());
    Ref<GameObject> object(go);
    world.Destroy(recorder.get());
    world.RunFrame(0.016f);
    EXPECT_FALSE(recorder);
    EXPECT_TRUE(object);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

// The child is queued by itself and again as part of its parent's subtree, so the flush has to
// cope with meeting it twice.
TEST_F(LifeCycle, DestroyingAParentAndItsChildInOneFrameIsSafe) {
    auto* parent = Make("P");
    auto* child = Make("C", parent);
    world.Destroy(child);
    world.Destroy(parent);
    world.RunFrame(0.016f);
    EXPECT_TRUE(world.RootObjects().empty());
}

// A component that destroys another object from OnDestroy: the chain finishes in the same frame.
class DestroysOther : public Component {
public:
    Ref<GameObject> other;

protected:
    // Runs while the world is already destroying objects, so this request joins a queue that is
    // being worked off.
    void OnDestroy() override { world().Destroy(other.get()); }
};

// The flush has to go on until nothing is queued. If it handled just the requests present at its
// start, the second object would outlive this frame.
TEST_F(LifeCycle, DestructionQueuedFromOnDestroyHappensInTheSameFlush) {
    auto* first = world.CreateGameObject("First");
    auto* second = world.CreateGameObject("Second");
    first->AddComponent<DestroysOther>()->other = second;
    Ref<GameObject> secondRef(second);
    world.Destroy(first);
    world.RunFrame(0.016f);
    EXPECT_FALSE(secondRef);
}

// A handle to the derived type converts implicitly to the base; going back needs RefCast, and both
// ends must still name the same component.
TEST_F(LifeCycle, RefToDerivedConvertsToBaseAndCompares) {
    auto* go = Make("A");
    Ref<Recorder> recorder(go->GetComponent<Recorder>());
    Ref<Component> component = recorder;
    EXPECT_TRUE(component == recorder);
    EXPECT_EQ(RefCast<Recorder>(component).get(), recorder.get());
}

// Making A a child of its own descendant C would create a loop, so SetParent returns false and
// leaves A at the root. An inactive B hides C from the world's search by path, though not from A's
// own child search.
TEST(Hierarchy, FindWalksActivePathsAndParentingIntoOwnDescendantIsRefused) {
    World world;
    auto* a = world.CreateGameObject("A");
    auto* b = world.CreateGameObject("B", a);
    auto* c = world.CreateGameObject("C", b);
    EXPECT_EQ(world.Find("A/B/C"), c);
    EXPECT_EQ(a->FindChild("B/C"), c);
    EXPECT_FALSE(a->SetParent(c));
    EXPECT_EQ(a->parent(), nullptr);
    b->SetActive(false);
    EXPECT_EQ(world.Find("A/B/C"), nullptr);
    EXPECT_EQ(a->FindChild("B/C"), c) << "a relative child search sees inactive objects";
}

// Moving the second child to the front pushes the first one from index 0 to 1.
TEST(Hierarchy, SiblingOrderIsTheChildOrder) {
    World world;
    auto* parent = world.CreateGameObject("P");
    auto* first = world.CreateGameObject("1", parent);
    auto* second = world.CreateGameObject("2", parent);
    second->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), second);
    EXPECT_EQ(first->GetSiblingIndex(), 1);
}

// Has no behaviour; it gives the scene and template tests something to search for by type.
class Marker : public Component {};

// Builds counts both loads. After the second, the old Level is gone and a new one stands under the
// same name; finding exactly one Marker shows that the two do not exist side by side.
TEST(Scenes, LoadingASceneKeepsPersistentObjectsAndReplacesTheRest) {
    World world;
    int builds = 0;
    world.RegisterScene("Game", [&](World& w) {
        ++builds;
        w.CreateGameObject("Level")->AddComponent<Marker>();
    });
    world.LoadSceneNow("Game");
    auto* keeper = world.CreateGameObject("Keeper");
    world.DontDestroyOnLoad(keeper);
    Ref<GameObject> level(world.Find("Level"));
    Ref<GameObject> kept(keeper);

    world.LoadScene("Game");
    EXPECT_TRUE(level) << "loading waits for the end of the frame";
    world.RunFrame(0.016f);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(level);
    EXPECT_TRUE(kept);
    EXPECT_NE(world.Find("Level"), nullptr);
    EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 1u);
}

TEST(Scenes, TemplatesInstantiateUnderAParent) {
    World world;
    // The builder must hang its root under the given parent and return it, since that root is what
    // Instantiate hands back. An unregistered name gives null.
    world.RegisterTemplate("Popup", [](World& w, GameObject* parent) {
        auto* root = w.CreateGameObject("Popup", parent);
        w.CreateGameObject("Title", root)->AddComponent<Marker>();
        return root;
    });
    auto* holder = world.CreateGameObject("Holder");
    auto* copy = world.Instantiate("Popup", holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->path(), "Holder/Popup");
    EXPECT_NE(copy->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(world.Instantiate("Missing"), nullptr);
}

// Counts app-life hooks.
class AppLife : public Component {
public:
    std::vector<std::string> seen;

protected:
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

// Hooks follow changes of state, not calls: the second pause and the second quit add nothing to
// the list.
TEST(AppLifeHooks, PauseResumeAndQuitReachComponentsOnceEach) {
    World world;
    auto* life = world.CreateGameObject("A")->AddComponent<AppLife>();
    world.SetApplicationPaused(true);
    world.SetApplicationPaused(true);
    world.SetApplicationPaused(false);
    world.Quit();
    world.Quit();
    EXPECT_EQ(life->seen, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_TRUE(world.quitRequested());
}

}  // namespace
