/*
 * Times taps by what moves on screen: a picture's position in a zone, an image being enabled, or
 * the number on the question's clock. Each look reads the panel afresh and makes at most one tap,
 * returning false when the moment is wrong. A solver's memory changes only after TapCentre reports
 * a tap, so a blocked look leaves it free to try at the next one.
 */
#include "app/autoplay/MotionSolvers.h"

#include <string>

#include "presentation/UIManager.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Timer.h"
#include "questions/panels/UI_BounceMonkey.h"
#include "questions/panels/UI_CatchMonkey.h"

namespace Zonko::Solvers {

namespace {

// A tap that did not count is tried again this long after.
constexpr double kTapAgainAfterSeconds = 3;
// How far inside the zone's edges the monkey must be: it runs on for a frame before the tap lands.
constexpr float kZoneMargin = 0.2f;

class ZoneCatcher final : public PatternSolver {
public:
    bool Look(const QuestionOnScreen& question) override {
        const auto* panel = dynamic_cast<const UI_CatchMonkey*>(&question.panel);
        if (!panel || !panel->QuestionImage || !panel->detector || !panel->mAnswerButton) return false;
        // -1 means no tap yet. After a tap at 4.0 seconds, looks before 7.0 give up here.
        if (_tappedAt >= 0 && question.secondsShown - _tappedAt < kTapAgainAfterSeconds) return false;
        const Engine::Rect zone = panel->detector->rectTransform().WorldBounds();
        const float x = panel->QuestionImage->rectTransform().WorldBounds().center().x;
        // With zone.x 100 and width 200 the margin is 40, so the monkey's centre must lie from 140
        // to 260, both ends included.
        const float margin = zone.width * kZoneMargin;
        if (x < zone.x + margin || x > zone.x + zone.width - margin) return false;
        const Engine::GameObject& tape = panel->mAnswerButton->gameObject();
        if (!Pressable(tape.GetComponent<Engine::Button>()) || !TapCentre(question.backend, tape)) return false;
        _tappedAt = question.secondsShown;
        return true;
    }

private:
    double _tappedAt = -1;
};

class AirCatcher final : public PatternSolver {
public:
    bool Look(const QuestionOnScreen& question) override {
        const auto* panel = dynamic_cast<const UI_BounceMonkey*>(&question.panel);
        if (!panel || !panel->monkey || !panel->img || !panel->img->enabled()) return false;
        if (_tappedAt >= 0 && question.secondsShown - _tappedAt < kTapAgainAfterSeconds) return false;
        if (!TapCentre(question.backend, *panel->monkey)) return false;
        _tappedAt = question.secondsShown;
        return true;
    }

private:
    double _tappedAt = -1;
};

// The second the question's clock shows, or -1 when none is shown.
int ClockShows(const Tavrix::Game::UIManager& ui) {
    const UI_Timer* timer = ui._uiTimer.get();
    if (!timer || !Shown(&timer->gameObject()) || !timer->TimerText) return -1;
    // std::stoi throws when the text does not start with a number or the number overflows an int;
    // both then count as no clock shown.
    try {
        return std::stoi(timer->TimerText->text);
    } catch (const std::exception&) {
        return -1;
    }
}

class SecondsTapper final : public PatternSolver {
public:
    bool Look(const QuestionOnScreen& question) override {
        const int second = ClockShows(question.ui);
        // A second may span several looks; remembering the one last tapped keeps two steps from
        // being tapped within it.
        if (second < 0 || second == _tappedAtSecond) return false;
        for (auto* santa : question.panel.gameObject().GetComponentsInChildren<AnswerButtonHolder>()) {
            for (const SequenceOfClick& step : santa->sequenceOfClick()) {
                // A step needs both its turn and its second: with _next at 2 and the clock at 7,
                // only a step numbered 2 with ClickOnTime 7 is tapped.
                if (step.SequenceNumber != _next || step.ClickOnTime != second) continue;
                if (!Pressable(santa->GetComponent<Engine::Button>()) || !TapCentre(question.backend, santa->gameObject()))
                    return false;
                ++_next;
                _tappedAtSecond = second;
                return true;
            }
        }
        return false;
    }

private:
    int32_t _next = 1;
    int _tappedAtSecond = -1;
};

}  // namespace

std::unique_ptr<PatternSolver> CatchInTheZone() { return std::make_unique<ZoneCatcher>(); }
std::unique_ptr<PatternSolver> CatchInTheAir() { return std::make_unique<AirCatcher>(); }
std::unique_ptr<PatternSolver> TapAtTheSeconds() { return std::make_unique<SecondsTapper>(); }

}  // namespace Zonko::Solvers
