/*
 * Drives coroutines through a world that is stepped by hand and checks when they start, wait,
 * resume and stop. The small routines append words to a log shared with the test, so comparing the
 * log shows both the order of the steps and the frame on which they happened. Starting a routine
 * runs it at once up to its first wait; after that only Advance or RunFrame moves it on. The
 * routines belong to a component on a game object, and the tests look at how that object's state
 * decides whether they go on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/RoutineScheduler.h"
#include "platform/World.h"

using namespace Engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;

class Host : public Component {};

class Routines : public ::testing::Test {
protected:
    std::vector<std::string> log;  // outlives the world and the routines that write to it
    World world;
    // Initialisers run in declaration order, so the world must come before the object, and the
    // object before the component made on it.
    GameObject* object = world.CreateGameObject("Host");
    Host* host = object->AddComponent<Host>();
};

// The log is kept by reference while the routine is suspended, so it has to outlive the routine;
// seconds is copied into the coroutine's own frame.
Routine WaitScaled(std::vector<std::string>& log, double seconds) {
    log.push_back("begin");
    co_await WaitForSeconds(seconds);
    log.push_back("end");
}

Routine WaitReal(std::vector<std::string>& log, double seconds) {
    co_await WaitForSecondsRealtime(seconds);
    log.push_back("real");
}

TEST_F(Routines, RunAtOnceUpToTheFirstWait) {
    host->StartCoroutine(WaitScaled(log, 1.0));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
}

TEST_F(Routines, ScaledWaitsStandStillAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
    world.time().timeScale(0);
    host->StartCoroutine(WaitScaled(log, 0.5));
    host->StartCoroutine(WaitReal(log, 0.5));
    // Two seconds pass in real time but none on the scaled clock, so the scaled wait still needs
    // its full 0.5 seconds once the scale is back at 1.
    world.Advance(2.0, kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "real"}));
    world.time().timeScale(1);
    world.Advance(0.5, kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "real", "end"}));
}

TEST_F(Routines, ASecondOfWaitingEndsOnTheFrameThatReachesIt) {
    host->StartCoroutine(WaitScaled(log, 1.0));
    // Stops one frame short of the full second, so only "begin" is in the log; the next single
    // frame brings the total to 1.0 and resumes the routine.
    world.Advance(1.0 - kStep, kStep);
    EXPECT_EQ(log.size(), 1u);
    world.RunFrame(kStep);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Routines, StopWithTheirObjectWhenItIsDeactivatedOrDestroyed) {
    const auto first = host->StartCoroutine(WaitScaled(log, 1.0));
    EXPECT_TRUE(world.routines().IsRunning(first));
    object->SetActive(false);
    EXPECT_FALSE(world.routines().IsRunning(first));
    object->SetActive(true);
    // Runs well past the one second wait after reactivating, to show that turning the object on
    // again does not revive what was stopped.
    world.Advance(2.0, kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"begin"})) << "a stopped routine never resumes";

    host->StartCoroutine(WaitScaled(log, 1.0));
    world.Destroy(object);
    world.Advance(2.0, kStep);
    EXPECT_EQ(world.routines().runningCount(), 0u);
    EXPECT_EQ(log.back(), "begin");
}

TEST_F(Routines, DisablingOnlyTheComponentKeepsThemRunning) {
    host->StartCoroutine(WaitScaled(log, 0.1));
    host->enabled(false);
    world.Advance(0.5, kStep);
    EXPECT_EQ(log.back(), "end");
}

TEST_F(Routines, AreNotStartedOnAnInactiveObject) {
    object->SetActive(false);
    // An id of 0 means nothing was started. The body did not run even up to its first wait, as the
    // empty log shows.
    EXPECT_EQ(host->StartCoroutine(WaitScaled(log, 0.1)), 0u);
    EXPECT_TRUE(log.empty());
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner begin");
    co_await WaitForSeconds(0.5);
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer begin");
    co_await Inner(log);
    log.push_back("outer end");
}

TEST_F(Routines, AwaitingANestedRoutineRunsItToItsEndFirst) {
    host->StartCoroutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer begin", "inner begin"}));
    // 0.6 seconds covers the inner wait of 0.5, and the outer routine carries on within the same
    // advance.
    world.Advance(0.6, kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
}

Routine HidesItsOwnObject(GameObject* self, std::vector<std::string>& log) {
    co_await NextFrame();
    // Deactivating the object stops this very routine while it is running. The current step still
    // runs on to the next co_await, so "after hide" is logged, but nothing resumes it from there.
    self->SetActive(false);
    log.push_back("after hide");
    co_await NextFrame();
    log.push_back("never");
}

TEST_F(Routines, ARoutineThatStopsItselfFinishesItsStepSafely) {
    host->StartCoroutine(HidesItsOwnObject(object, log));
    world.Advance(0.2, kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"after hide"}));
    EXPECT_EQ(world.routines().runningCount(), 0u);
}

Routine FrameSteps(std::vector<std::string>& log, World& world) {
    co_await NextFrame();
    log.push_back("next " + std::to_string(world.time().frameCount()));
    co_await EndOfFrame();
    log.push_back("end " + std::to_string(world.time().frameCount()));
    co_await EndOfFrame();
    log.push_back("end " + std::to_string(world.time().frameCount()));
}

// Leaving NextFrame in frame 1 and then awaiting EndOfFrame resumes later in that same frame.
// Awaiting EndOfFrame again from the end phase has to wait for frame 2.
TEST_F(Routines, NextFrameAndEndOfFrameResumeInTheirPhases) {
    host->StartCoroutine(FrameSteps(log, world));  // started before frame 1
    world.RunFrame(kStep);
    world.RunFrame(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"next 1", "end 1", "end 2"}));
}

TEST_F(Routines, WaitUntilChecksOncePerFrame) {
    bool ready = false;
    // The lambda takes its data as parameters and captures nothing: parameters live in the
    // coroutine frame, whereas captures would live in the temporary lambda, which is gone before
    // the first resume.
    host->StartCoroutine([](bool& flag, std::vector<std::string>& out) -> Routine {
        co_await WaitUntil([&] { return flag; });
        out.push_back("ready");
    }(ready, log));
    world.Advance(0.5, kStep);
    EXPECT_TRUE(log.empty());
    ready = true;
    world.RunFrame(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"ready"}));
}

TEST_F(Routines, StopCoroutineByIdLeavesTheOthers) {
    const auto first = host->StartCoroutine(WaitScaled(log, 0.1));
    host->StartCoroutine(WaitReal(log, 0.1));
    // The routine had already logged "begin" when it was started, so stopping it only keeps "end"
    // out of the log.
    host->StopCoroutine(first);
    world.Advance(0.5, kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "real"}));
}

TEST_F(Routines, InvokeCallsByNameOnceOrRepeatedlyUntilCancelled) {
    int once = 0, repeated = 0;
    host->DefineInvokable("Once", [&] { ++once; });
    host->DefineInvokable("Tick", [&] { ++repeated; });
    host->Invoke("Once", 0.5f);
    host->InvokeRepeating("Tick", 0.0f, 0.25f);
    EXPECT_TRUE(host->IsInvoking("Once"));
    world.Advance(0.9, kStep);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 4);  // at 0, 0.25, 0.5, 0.75
    host->CancelInvoke("Tick");
    world.Advance(1.0, kStep);
    EXPECT_EQ(repeated, 4);
    // A single call drops off the list once it has been made, so "Once" is no longer pending
    // although it was not cancelled.
    EXPECT_FALSE(host->IsInvoking("Once"));
}

}  // namespace
