/*
 * Checks managers that exist once per world: how they register, how duplicates leave, when Me()
 * finds, creates or refuses an instance, and how instances are filed in the object tree and kept
 * across scene loads. The small manager classes differ in base template, namespace and attribute,
 * and each stands for one combination. Tests build scenes from them and read the outcome through
 * Me(), the tree and the log. Registrations and the quitting flag belong to the current world, so
 * a second World changes what Me() answers while it lives. Destroyed objects leave with a frame,
 * which is why RunFrame comes before the counts.
 */
#include <functional>
#include <string>
#include <thread>

#include "FoundationTest.h"
#include "foundation/Singleton.h"

using Tavrix::Core::DeclaredOn;
using Tavrix::Core::NullReferenceError;
using Tavrix::Core::PersistentSingleton;
using Tavrix::Core::SingletonPrefab;
using Tavrix::Core::SingletonPrefabError;

// ---- managers used by the tests ------------------------------------------------------------------

namespace Tavrix::Game {

// Counts its hook calls, so that tests can see awake and quit run once for each instance, and
// records whether registration came before the class's own awake work.
class ClockKeeper final : public Core::Singleton<ClockKeeper> {
public:
    // Tests expect both the object path Tavrix/Game/ClockKeeper and the error texts to agree with
    // this name, so it has to follow the class when the namespace changes.
    static constexpr std::string_view FullName = "Tavrix.Game.ClockKeeper";
    // The first flag keeps the object across scene loads; the second moves it to its place in the
    // namespace hierarchy and renames it.
    static constexpr auto Attributes = DeclaredOn<ClockKeeper>(PersistentSingleton(true, true));

    int awakeCalls = 0;
    bool registeredBeforeOwnWork = false;
    int quitCalls = 0;

protected:
    void OnSingletonAwake() override {
        ++awakeCalls;
        // A duplicate removed itself without registering, and Me() may have nothing to give.
        if (!gameObject().pendingDestroy()) registeredBeforeOwnWork = Me() == this;
    }
    void OnSingletonApplicationQuit() override { ++quitCalls; }
};

// Shares the Tavrix/Game level with ClockKeeper, which lets the hierarchy test see that a level is
// reused and not made twice.
class ScoreKeeper final : public Core::Singleton<ScoreKeeper> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.ScoreKeeper";
    static constexpr auto Attributes = DeclaredOn<ScoreKeeper>(PersistentSingleton(true, true));
};

// Persistent, but left where it is: a root object that survives scene loads.
class KeptManager final : public Core::Singleton<KeptManager> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.KeptManager";
    static constexpr auto Attributes = DeclaredOn<KeptManager>(PersistentSingleton(true));
};

namespace Multiplayer {
// One level deeper than the managers above. With MatchKeeper beside it, the Multiplayer level is
// asked for twice and must still exist once.
class RoomKeeper final : public Core::Singleton<RoomKeeper> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.Multiplayer.RoomKeeper";
    static constexpr auto Attributes = DeclaredOn<RoomKeeper>(PersistentSingleton(true, true));
};
class MatchKeeper final : public Core::Singleton<MatchKeeper> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.Multiplayer.MatchKeeper";
    static constexpr auto Attributes = DeclaredOn<MatchKeeper>(PersistentSingleton(true, true));
};
}  // namespace Multiplayer

// Template-made boards.
class PrefabBoard final : public Core::SingletonPrefeb<PrefabBoard> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.PrefabBoard";
    // The name has to match a template registered before the first Me(), and the copy takes it as
    // its object name.
    static constexpr auto Attributes = DeclaredOn<PrefabBoard>(SingletonPrefab("BoardTemplate"));
};
// Its template builds an object without this component, so Me() has to add one.
class BareBoard final : public Core::SingletonPrefeb<BareBoard> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.BareBoard";
    static constexpr auto Attributes = DeclaredOn<BareBoard>(SingletonPrefab("BareTemplate"));
};
// Carries no attribute, so there is no template name to look up and Me() raises an error.
class NoAttributeBoard final : public Core::SingletonPrefeb<NoAttributeBoard> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.NoAttributeBoard";
};
class EmptyNameBoard final : public Core::SingletonPrefeb<EmptyNameBoard> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.EmptyNameBoard";
    static constexpr auto Attributes = DeclaredOn<EmptyNameBoard>(SingletonPrefab(""));
};
class MissingTemplateBoard final : public Core::SingletonPrefeb<MissingTemplateBoard> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.MissingTemplateBoard";
    static constexpr auto Attributes = DeclaredOn<MissingTemplateBoard>(SingletonPrefab("NoSuchTemplate"));
};

}  // namespace Tavrix::Game

namespace Tavrix::Core::Testing {
// Me() makes an instance when the scene has none, where a plain Singleton raises
// NullReferenceError.
class AutoBus final : public SingletonAuto<AutoBus> {
public:
    static constexpr std::string_view FullName = "Tavrix.Core.Testing.AutoBus";
    static constexpr auto Attributes = DeclaredOn<AutoBus>(PersistentSingleton(true, true));
};
}  // namespace Tavrix::Core::Testing

// No namespace and no attribute: stays where the scene puts it, like the particle manager.
class SparkPool final : public Tavrix::Core::Singleton<SparkPool> {
public:
    static constexpr std::string_view FullName = "SparkPool";
};

// No namespace, filed anyway: becomes a root of its own.
class LoneManager final : public Tavrix::Core::Singleton<LoneManager> {
public:
    static constexpr std::string_view FullName = "LoneManager";
    static constexpr auto Attributes = DeclaredOn<LoneManager>(PersistentSingleton(true, true));
};

// Plain classes carrying attributes, for the attribute lookup itself.
struct Declaring {
    // SingletonPrefab derives from PersistentSingleton and stands first. A lookup that also
    // accepted derived types would return it, with isPersistent true, in place of the exact match,
    // which holds false.
    static constexpr auto Attributes = DeclaredOn<Declaring>(SingletonPrefab("Board"), PersistentSingleton(false));
};
// Reaches Attributes through its base, as static members are inherited. The class named in
// DeclaredOn is what shows that the attributes belong to Declaring.
struct Inheriting : Declaring {};

using Tavrix::Core::Testing::AutoBus;
using Tavrix::Game::BareBoard;
using Tavrix::Game::ClockKeeper;
using Tavrix::Game::EmptyNameBoard;
using Tavrix::Game::KeptManager;
using Tavrix::Game::MissingTemplateBoard;
using Tavrix::Game::NoAttributeBoard;
using Tavrix::Game::PrefabBoard;
using Tavrix::Game::ScoreKeeper;
using Tavrix::Game::Multiplayer::MatchKeeper;
using Tavrix::Game::Multiplayer::RoomKeeper;

namespace {

class SingletonTest : public FoundationTest {
protected:
    // An empty scene to switch to, so tests can see which objects outlive a load.
    SingletonTest() { world.RegisterScene("Empty", [](Engine::World&) {}); }

    // Registers and loads a scene that builds its objects with `build`.
    void LoadScene(const std::string& name, std::function<void(Engine::World&)> build) {
        // The world keeps the builder and runs it again on a reload, so anything it captures by
        // reference must live as long as the test.
        world.RegisterScene(name, std::move(build));
        world.LoadSceneNow(name);
    }

    // The world owns the object, not the caller. When the component is a duplicate, the returned
    // pointer may name an object already marked for destruction.
    template <typename T>
    static T* AddOn(Engine::World& w, const std::string& objectName, Engine::GameObject* parent = nullptr) {
        return w.CreateGameObject(objectName, parent)->AddComponent<T>();
    }

    // Counts the roots because a lookup by path gives a single object and would hide a second root
    // of the same name.
    int RootsNamed(std::string_view name) const {
        int count = 0;
        for (auto* root : world.RootObjects()) count += root->name() == name ? 1 : 0;
        return count;
    }

    template <typename T>
    size_t InstancesOf() const {
        return world.FindObjectsOfType<T>().size();
    }
};

// ---- Me() and registration -------------------------------------------------------------------------

TEST_F(SingletonTest, ManagerInTheSceneIsMeFromTheFirstFrameOn) {
    LoadScene("Game", [](Engine::World& w) { AddOn<ClockKeeper>(w, "Clock"); });
    ClockKeeper* placed = world.FindObjectOfType<ClockKeeper>();
    ASSERT_NE(placed, nullptr);

    // Asked before any frame has run: loading the scene has to be enough.
    EXPECT_EQ(ClockKeeper::Me(), placed);
    world.RunFrame(1.0f / 60);
    EXPECT_EQ(ClockKeeper::Me(), placed);
    EXPECT_EQ(ClockKeeper::Me(), placed);
    EXPECT_EQ(placed->awakeCalls, 1);
    // Registration comes before OnSingletonAwake, so a manager may already use its own Me() there.
    EXPECT_TRUE(placed->registeredBeforeOwnWork);
}

TEST_F(SingletonTest, MissingManagerRaisesNullReferenceAndReleasesTheLock) {
    try {
        ClockKeeper::Me();
        FAIL() << "expected NullReferenceError";
    } catch (const NullReferenceError& error) {
        // Compares the characters of the message; a plain equality of two char pointers would
        // compare addresses.
        EXPECT_STREQ(error.what(), "[Singleton] Tavrix.Game.ClockKeeper not present in scene");
    }
    // Another thread can take the class's lock: the raise released it.
    auto& state = world.System<Tavrix::Core::SingletonRegistry>().StateOf<ClockKeeper>();
    bool lockFree = false;
    // Tried from another thread because a thread that still held the lock could not test it: a
    // recursive mutex would let it in again, and for a plain one the attempt is undefined. The
    // same thread unlocks what it took, and join comes before the result is read.
    std::thread([&] {
        lockFree = state.locked.try_lock();
        if (lockFree) state.locked.unlock();
    }).join();
    EXPECT_TRUE(lockFree);
}

TEST_F(SingletonTest, NewcomerRemovesItselfAndTheRegistrationStands) {
    LoadScene("Game", [](Engine::World& w) { AddOn<ClockKeeper>(w, "Clock"); });
    ClockKeeper* first = ClockKeeper::Me();

    // Added outside a scene build, so it wakes at once, finds Clock registered and marks its own
    // object; the object itself leaves with the next frame.
    ClockKeeper* late = AddOn<ClockKeeper>(world, "LateClock");
    EXPECT_TRUE(late->gameObject().pendingDestroy());
    EXPECT_EQ(ClockKeeper::Me(), first);

    world.RunFrame(1.0f / 60);
    EXPECT_EQ(InstancesOf<ClockKeeper>(), 1u);
    EXPECT_EQ(ClockKeeper::Me(), first);
}

TEST_F(SingletonTest, TwoCopiesMadeInOneFrameBothRemoveThemselves) {
    // Neither copy is registered when they meet, so each sees the other as a duplicate and both
    // go. A scene must place one copy only: here nothing is left and Me() raises.
    LoadScene("Game", [](Engine::World& w) {
        AddOn<ClockKeeper>(w, "ClockA");
        AddOn<ClockKeeper>(w, "ClockB");
    });
    world.RunFrame(1.0f / 60);

    EXPECT_EQ(InstancesOf<ClockKeeper>(), 0u);
    EXPECT_THROW(ClockKeeper::Me(), NullReferenceError);
}

TEST_F(SingletonTest, ReloadedSceneKeepsTheOldPersistentInstance) {
    LoadScene("Game", [](Engine::World& w) {
        AddOn<ClockKeeper>(w, "Clock");
        AddOn<KeptManager>(w, "Kept");
    });
    ClockKeeper* clock = ClockKeeper::Me();
    KeptManager* kept = KeptManager::Me();

    // Only asks for the load, which takes place in the next frame, unlike LoadSceneNow in the
    // helper.
    world.LoadScene("Game");
    world.RunFrame(1.0f / 60);  // the reload: the scene's new copies find the old ones and leave
    world.RunFrame(1.0f / 60);

    EXPECT_EQ(ClockKeeper::Me(), clock);
    EXPECT_EQ(KeptManager::Me(), kept);
    EXPECT_EQ(InstancesOf<ClockKeeper>(), 1u);
    EXPECT_EQ(InstancesOf<KeptManager>(), 1u);
    // Still 1: the instance that stayed was not woken a second time by the reload.
    EXPECT_EQ(clock->awakeCalls, 1);
}

// What the code building a scene binds to: the manager just added on a first load, the surviving
// registered one (not the copy that is about to leave) on a reload.
TEST_F(SingletonTest, TheSceneBeingBuiltFindsItsManagerBeforeItRegisters) {
    KeptManager* added = nullptr;
    KeptManager* seen = nullptr;
    // Runs once for each load, so `added` and `seen` hold the values of the latest run.
    const auto build = [&](Engine::World& w) {
        added = AddOn<KeptManager>(w, "Kept");
        seen = KeptManager::RegisteredOrInScene(w);
    };
    LoadScene("Game", build);
    EXPECT_EQ(seen, added) << "first load: the one just added";
    KeptManager* first = KeptManager::Me();
    EXPECT_EQ(first, added);

    world.LoadScene("Game");
    world.RunFrame(1.0f / 60);
    // Only the address is compared, since the copy it names may be gone after the frame. It shows
    // that the reload did add a new copy, without which the next check would prove nothing.
    EXPECT_NE(added, first);
    EXPECT_EQ(seen, first) << "a reload binds to the surviving manager, not the copy that leaves";
}

TEST_F(SingletonTest, RegisteringNothingDestroysTheRegisteredObject) {
    LoadScene("Game", [](Engine::World& w) { AddOn<ClockKeeper>(w, "Clock"); });
    // A Ref can tell that its object was destroyed; a bare pointer would just dangle.
    Engine::Ref<ClockKeeper> clock(ClockKeeper::Me());

    // The form with an argument sets the registration. Passing null clears it and destroys the
    // object that held it, so callers must not use this merely to forget a manager.
    ClockKeeper::Me(nullptr);
    world.RunFrame(1.0f / 60);

    EXPECT_TRUE(clock.IsDestroyed());
    EXPECT_THROW(ClockKeeper::Me(), NullReferenceError);
}

TEST_F(SingletonTest, QuittingStopsHandingOutInstancesThatStillExist) {
    LoadScene("Game", [](Engine::World& w) { AddOn<ClockKeeper>(w, "Clock"); });
    // Made before quitting, so that the count below can show that no second one was created.
    AutoBus::Me();
    // Fetched now because Me() gives null after Quit, although the object still exists.
    ClockKeeper* clock = ClockKeeper::Me();

    world.Quit();

    // While quitting, Me() returns null even for a plain Singleton and does not raise, so code
    // that runs during shutdown has to check the result.
    EXPECT_EQ(ClockKeeper::Me(), nullptr);
    EXPECT_EQ(AutoBus::Me(), nullptr);
    EXPECT_EQ(InstancesOf<AutoBus>(), 1u);  // no new one made either
    EXPECT_EQ(world.FindObjectOfType<ClockKeeper>(), clock);
    EXPECT_EQ(clock->quitCalls, 1);
}

TEST_F(SingletonTest, EachWorldStartsWithNothingRegistered) {
    LoadScene("Game", [](Engine::World& w) { AddOn<ClockKeeper>(w, "Clock"); });
    ClockKeeper* clock = ClockKeeper::Me();
    world.Quit();
    {
        // The quitting flag belongs to a world. In this one Me() raises for the missing manager,
        // and in the first world it goes on giving null.
        Engine::World fresh;
        EXPECT_THROW(ClockKeeper::Me(), NullReferenceError);
        EXPECT_FALSE(fresh.System<Tavrix::Core::SingletonRegistry>().StateOf<ClockKeeper>().applicationIsQuitting);
    }
    EXPECT_EQ(ClockKeeper::Me(), nullptr);  // the first world is still quitting
    EXPECT_NE(clock, nullptr);
}

// ---- the namespace hierarchy and persistence --------------------------------------------------------

TEST_F(SingletonTest, ManagersAreFiledByNamespaceUnderOnePersistentRoot) {
    // The objects get throwaway names, so the paths below hold only if filing renames them after
    // their classes.
    LoadScene("Game", [](Engine::World& w) {
        AddOn<ClockKeeper>(w, "A");
        AddOn<ScoreKeeper>(w, "B");
        AddOn<RoomKeeper>(w, "C");
        AddOn<MatchKeeper>(w, "D");
    });

    EXPECT_EQ(world.Find("Tavrix/Game/ClockKeeper"), &ClockKeeper::Me()->gameObject());
    EXPECT_EQ(world.Find("Tavrix/Game/ScoreKeeper"), &ScoreKeeper::Me()->gameObject());
    EXPECT_EQ(world.Find("Tavrix/Game/Multiplayer/RoomKeeper"), &RoomKeeper::Me()->gameObject());
    EXPECT_EQ(world.Find("Tavrix/Game/Multiplayer/MatchKeeper"), &MatchKeeper::Me()->gameObject());

    // One object per level, made once and reused.
    EXPECT_EQ(RootsNamed("Tavrix"), 1);
    Engine::GameObject* tavrix = world.Find("Tavrix");
    ASSERT_NE(tavrix, nullptr);
    // Game is the only child of the root, so all four managers went through the same level.
    EXPECT_EQ(tavrix->childCount(), 1);
    Engine::GameObject* game = world.Find("Tavrix/Game");
    int multiplayerLevels = 0;
    // Each comparison adds 0 or 1, which counts the levels and would reveal a duplicate.
    for (int i = 0; i < game->childCount(); ++i) multiplayerLevels += game->GetChild(i)->name() == "Multiplayer";
    EXPECT_EQ(multiplayerLevels, 1);
    EXPECT_TRUE(world.IsPersistent(*tavrix));

    // Dropping the scene must leave the whole branch standing, down to the deepest manager.
    world.LoadSceneNow("Empty");
    EXPECT_NE(world.Find("Tavrix/Game/Multiplayer/RoomKeeper"), nullptr);
    EXPECT_NE(ScoreKeeper::Me(), nullptr);
}

TEST_F(SingletonTest, PersistenceFollowsTheDeclaredAttribute) {
    LoadScene("Game", [](Engine::World& w) {
        Engine::GameObject* holder = w.CreateGameObject("Holder");
        // Starts below Holder, so the null parent checked further down shows that filing moved it
        // out.
        AddOn<LoneManager>(w, "Lone", holder);
        AddOn<SparkPool>(w, "Sparks", w.CreateGameObject("Effects"));
        AddOn<KeptManager>(w, "Kept");
    });

    // Filed without a namespace: a root of its own, renamed, kept.
    Engine::GameObject& lone = LoneManager::Me()->gameObject();
    EXPECT_EQ(lone.parent(), nullptr);
    EXPECT_EQ(lone.name(), "LoneManager");
    EXPECT_TRUE(world.IsPersistent(lone));
    // Persistent only: kept where it is, under its own name.
    Engine::GameObject& kept = KeptManager::Me()->gameObject();
    EXPECT_EQ(kept.path(), "Kept");
    EXPECT_TRUE(world.IsPersistent(kept));
    // No attribute: neither moved nor kept.
    EXPECT_EQ(SparkPool::Me()->gameObject().path(), "Effects/Sparks");
    EXPECT_FALSE(world.IsPersistent(SparkPool::Me()->gameObject()));

    world.LoadSceneNow("Empty");
    EXPECT_NE(LoneManager::Me(), nullptr);
    EXPECT_NE(KeptManager::Me(), nullptr);
    // SparkPool went with its scene. Its registration must not outlive the object, so Me() raises
    // and does not hand out a stale pointer.
    EXPECT_THROW(SparkPool::Me(), NullReferenceError);
}

TEST_F(SingletonTest, AttributesAreFoundByExactTypeOnTheDeclaringClassOnly) {
    const auto prefab = Tavrix::Core::GetParticularAttribute<SingletonPrefab, Declaring>();
    ASSERT_TRUE(prefab.has_value());
    EXPECT_EQ(prefab->name, "Board");
    // The SingletonPrefab (a PersistentSingleton by derivation) is not taken for the exact type.
    const auto persistent = Tavrix::Core::GetParticularAttribute<PersistentSingleton, Declaring>();
    ASSERT_TRUE(persistent.has_value());
    EXPECT_FALSE(persistent->isPersistent);
    // The extra brackets keep the macro from splitting the template arguments at their comma.
    EXPECT_FALSE((Tavrix::Core::GetParticularAttribute<SingletonPrefab, Inheriting>().has_value()));
    // PrefabBoard declares only a SingletonPrefab, so the exact lookup for PersistentSingleton
    // comes back empty. TemplateVariantCopiesItsTemplate shows the effect: the board is not
    // persistent.
    EXPECT_FALSE(PrefabBoard::GetParticularAttribute<PersistentSingleton>().has_value());
}

TEST_F(SingletonTest, AttributeConstructorsGiveTheDocumentedDefaults) {
    struct Case {
        // Holds the base type by value, so a SingletonPrefab is cut down to its
        // PersistentSingleton part. The two flags belong to that part and survive.
        PersistentSingleton attribute;
        bool persistent, changeHierarchy;
    };
    // Persistence is on unless switched off, and the move into the hierarchy is off unless asked
    // for; SingletonPrefab keeps the same defaults after its name.
    const Case cases[] = {
        {PersistentSingleton(), true, false},
        {PersistentSingleton(false), false, false},
        {PersistentSingleton(true, true), true, true},
        {SingletonPrefab("X"), true, false},
        {SingletonPrefab("X", false), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.attribute.isPersistent, c.persistent);
        EXPECT_EQ(c.attribute.isChangeHierarchy, c.changeHierarchy);
    }
}

// ---- the self-creating variants --------------------------------------------------------------------

TEST_F(SingletonTest, AutoVariantCreatesOneFiledInstanceOnFirstUse) {
    AutoBus* bus = AutoBus::Me();
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(&bus->gameObject(), world.Find("Tavrix/Core/Testing/AutoBus"));

    EXPECT_EQ(AutoBus::Me(), bus);
    world.RunFrame(1.0f / 60);  // registered twice (its own hook, then the creator): neither removed it
    EXPECT_EQ(AutoBus::Me(), bus);
    EXPECT_EQ(InstancesOf<AutoBus>(), 1u);
}

TEST_F(SingletonTest, AutoVariantTakesAnInstanceAlreadyInTheScene) {
    // Components added inside Build do not wake until the block is over, so Me() must search the
    // scene here and may not create a second instance.
    world.Build([&] {
        AutoBus* placed = AddOn<AutoBus>(world, "Placed");  // not awake yet, so not registered
        EXPECT_EQ(AutoBus::Me(), placed);
    });
    EXPECT_EQ(InstancesOf<AutoBus>(), 1u);
}

TEST_F(SingletonTest, SceneSearchKeepsTheFirstOfSeveralAndWarns) {
    // Unlike two copies that wake together and both leave, here the search comes before either is
    // awake. It keeps the one made first, marks the other for destruction and warns.
    world.Build([&] {
        AutoBus* first = AddOn<AutoBus>(world, "First");
        AutoBus* second = AddOn<AutoBus>(world, "Second");

        EXPECT_EQ(AutoBus::FindSingleton(), first);
        EXPECT_TRUE(second->gameObject().pendingDestroy());
        EXPECT_FALSE(first->gameObject().pendingDestroy());
    });
    EXPECT_TRUE(Logged("w: @ 14:5:9.87: There is more than one instance for [Singleton] of type "
                       "'Tavrix.Core.Testing.AutoBus'. Keeping the first named First. Destroying the others."));
}

TEST_F(SingletonTest, TemplateVariantCopiesItsTemplate) {
    // The builder names its object "Made"; the check for "BoardTemplate" below shows that the copy
    // is renamed after its template.
    world.RegisterTemplate("BoardTemplate", [](Engine::World& w, Engine::GameObject* parent) {
        Engine::GameObject* made = w.CreateGameObject("Made", parent);
        made->AddComponent<PrefabBoard>();
        return made;
    });

    PrefabBoard* board = PrefabBoard::Me();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->gameObject().name(), "BoardTemplate");
    EXPECT_EQ(PrefabBoard::Me(), board);
    EXPECT_EQ(InstancesOf<PrefabBoard>(), 1u);
    // Its SingletonPrefab attribute is not a PersistentSingleton one: the board goes with the scene.
    EXPECT_FALSE(world.IsPersistent(board->gameObject()));
}

TEST_F(SingletonTest, TemplateWithoutTheComponentGetsOneAdded) {
    // Returns an object without a BareBoard, which must lead to an added component and a warning,
    // not to an error.
    world.RegisterTemplate("BareTemplate",
                           [](Engine::World& w, Engine::GameObject* parent) { return w.CreateGameObject("Bare", parent); });

    BareBoard* board = BareBoard::Me();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->gameObject().name(), "BareTemplate");
    EXPECT_TRUE(Logged("w: @ 14:5:9.87: There wasn't a component of type 'Tavrix.Game.BareBoard' on prefab "
                       "'BareTemplate'. Adding new one."));
}

TEST_F(SingletonTest, TemplateVariantErrorsNameTheClass) {
    struct Case {
        // Wraps each Me() because the classes are unrelated types and could not share one table
        // otherwise; the returned pointer is dropped.
        std::function<void()> me;
        std::string text;
    };
    const Case cases[] = {
        {[] { NoAttributeBoard::Me(); },
         "There is no Prefab Atrribute for Singleton of type 'Tavrix.Game.NoAttributeBoard'."},
        {[] { EmptyNameBoard::Me(); }, "Prefab name is empty for Singleton of type 'Tavrix.Game.EmptyNameBoard'."},
        {[] { MissingTemplateBoard::Me(); },
         "Could not find Prefab 'NoSuchTemplate' on Resources for Singleton of type "
         "\"Tavrix.Game.MissingTemplateBoard\"."},
    };
    for (const auto& c : cases) {
        for (int attempt = 0; attempt < 2; ++attempt) {  // nothing was registered by the first attempt
            try {
                c.me();
                // Notes the miss and goes on, so the remaining classes are still tried; FAIL would
                // end the test here.
                ADD_FAILURE() << "expected: " << c.text;
            } catch (const SingletonPrefabError& error) {
                EXPECT_EQ(error.what(), c.text);
            }
        }
    }
}

// ---- reset -------------------------------------------------------------------------------------------

TEST_F(SingletonTest, RemovingEverythingDestroysPersistentObjectsAndLoadsTheScene) {
    // One persistent and one ordinary manager: the reset has to take both, though a normal scene
    // load would remove only the second.
    LoadScene("Game", [](Engine::World& w) {
        AddOn<ClockKeeper>(w, "Clock");
        AddOn<SparkPool>(w, "Sparks");
    });

    // The new scene is there only after the next frame, so the checks wait for it.
    ClockKeeper::RemoveAllSingletoneNReloadScene("Empty");
    world.RunFrame(1.0f / 60);

    EXPECT_TRUE(Logged("l: @ 14:5:9.87: find 2 objects"));
    // Filing has renamed Clock to ClockKeeper, while Sparks, which has no attribute, is logged
    // under the name the scene gave it.
    EXPECT_TRUE(Logged("l: @ 14:5:9.87: Removing ClockKeeper"));
    EXPECT_TRUE(Logged("l: @ 14:5:9.87: Removing Sparks"));
    EXPECT_EQ(world.sceneName(), "Empty");
    EXPECT_THROW(ClockKeeper::Me(), NullReferenceError);
    EXPECT_THROW(SparkPool::Me(), NullReferenceError);
}

}  // namespace
