#include "app/autoplay/ShuffleSolvers.h"

#include <algorithm>
#include <vector>

#include "platform/Ref.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

namespace Zonko::Solvers {

namespace {

// A tap that did not count (it came a moment too early) is tried again this long after.
constexpr double kTapAgainAfterSeconds = 2;

// The box a shown monkey sits in, if the player can see one now.
Engine::GameObject* BoxWithMonkeyInSight(const UI_Base& panel) {
    for (auto* box : panel.gameObject().GetComponentsInChildren<AnswerButtonHolder>()) {
        Engine::GameObject& object = box->gameObject();
        for (int i = 0; i < object.childCount(); ++i) {
            const Engine::GameObject* child = object.GetChild(i);
            if (child->name() == "Monkey" && Shown(child)) return &object;
        }
    }
    return nullptr;
}

class BoxFollower final : public PatternSolver {
public:
    bool Look(const QuestionOnScreen& question) override {
        if (!_box) {
            _box = BoxWithMonkeyInSight(question.panel);
            return false;
        }
        const Engine::GameObject* box = _box.get();
        if (!box || !Pressable(box->GetComponent<Engine::Button>())) return false;
        if (_tappedAt >= 0 && question.secondsShown - _tappedAt < kTapAgainAfterSeconds) return false;
        if (!TapCentre(question.backend, *box)) return false;  // the shuffle still covers the boxes
        _tappedAt = question.secondsShown;
        return true;
    }

private:
    Engine::Ref<Engine::GameObject> _box;
    double _tappedAt = -1;
};

class AppearanceOrder final : public PatternSolver {
public:
    bool Look(const QuestionOnScreen& question) override {
        const auto pictures = question.panel.gameObject().GetComponentsInChildren<AnswerButtonHolder>(true);
        for (auto* picture : pictures) {
            Engine::GameObject* object = &picture->gameObject();
            if (Shown(object) && std::find(_seen.begin(), _seen.end(), Engine::Ref<Engine::GameObject>(object)) == _seen.end())
                _seen.emplace_back(object);
        }
        if (_seen.size() < pictures.size() || _next >= _seen.size()) return false;
        const Engine::GameObject* picture = _seen[_next].get();
        if (!picture || !Pressable(picture->GetComponent<Engine::Button>())) return false;
        if (!TapCentre(question.backend, *picture)) return false;  // the layer still takes the taps
        ++_next;
        return true;
    }

private:
    std::vector<Engine::Ref<Engine::GameObject>> _seen;  // in the order they appeared
    size_t _next = 0;
};

}  // namespace

std::unique_ptr<PatternSolver> FollowTheBox() { return std::make_unique<BoxFollower>(); }
std::unique_ptr<PatternSolver> TapInAppearanceOrder() { return std::make_unique<AppearanceOrder>(); }

}  // namespace Zonko::Solvers
