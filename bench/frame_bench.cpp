// One frame of a busy scene: 5,000 objects, 500 running routines, stepped at the headless fixed step.
#include <benchmark/benchmark.h>

#include "platform/World.h"

using namespace Engine;

namespace {

class Spinner : public Component {
protected:
    void Update() override { rectTransform().localRotation += 1.0f; }
};

Routine Blink(GameObject* target) {
    for (;;) {
        co_await NextFrame();
        target->rectTransform().localScale.x = target->rectTransform().localScale.x > 1 ? 1.0f : 1.01f;
    }
}

void BM_FrameOfBusyScene(benchmark::State& state) {
    World world;
    GameObject* root = world.CreateGameObject("Root");
    std::vector<GameObject*> objects;
    for (int i = 0; i < 5000; ++i) {
        GameObject* parent = i % 10 == 0 ? root : objects.back();
        auto* go = world.CreateGameObject("Item", parent);
        if (i % 5 == 0) go->AddComponent<Spinner>();
        objects.push_back(go);
    }
    auto* host = root->AddComponent<Spinner>();
    for (int i = 0; i < 500; ++i) host->StartCoroutine(Blink(objects[static_cast<size_t>(i) * 10]));
    for (auto _ : state) world.RunFrame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameOfBusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
