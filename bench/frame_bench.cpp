// One frame of a busy scene under the headless backend: 5,000 objects (half of them images), 500
// running tweens and 500 running routines.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"

using namespace Engine;

namespace {

class Spinner : public Component {
protected:
    void Update() override { rectTransform().localRotation += 1.0f; }
};

// Never finishes: the scale flips between 1.0 and 1.01, so its target's transform changes on each
// frame it resumes. The target has to outlive the routine, which keeps only a raw pointer.
Routine Blink(GameObject* target) {
    for (;;) {
        co_await NextFrame();
        auto& scale = target->rectTransform().localScale;
        scale.x = scale.x > 1 ? 1.0f : 1.01f;
    }
}

void BM_HeadlessFrameOfBusyScene(benchmark::State& state) {
    World world;
    HeadlessBackend backend(world);
    world.System<UiSystem>();
    GameObject* root = world.CreateGameObject("Root");
    std::vector<GameObject*> objects;
    for (int i = 0; i < 5000; ++i) {
        // Builds chains ten deep: items 0 to 9 hang one below the other, and item 10 starts a new
        // chain under the root. Item 0 takes the root, so back() is not called on an empty vector.
        GameObject* parent = i % 10 == 0 ? root : objects.back();
        auto* go = world.CreateGameObject("Item", parent);
        if (i % 2 == 0) go->AddComponent<Image>();
        if (i % 5 == 0) go->AddComponent<Spinner>();
        objects.push_back(go);
    }
    auto* host = root->AddComponent<Spinner>();
    // The last pass uses items 4990 and 4995, so 500 is the most that 5,000 items allow. Blink
    // scales the head of each chain and thereby moves what hangs below it, while the tween,
    // looping without end, shifts the sixth item.
    for (size_t i = 0; i < 500; ++i) {
        host->StartCoroutine(Blink(objects[i * 10]));
        DOAnchorPosX(objects[i * 10 + 5]->rectTransform(), 300, 2.0f).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) backend.RunFrames(1);
}
BENCHMARK(BM_HeadlessFrameOfBusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
