#pragma once
// The appearance-order panels (patterns TouchAppearOrder3 and TouchAppearOrder5): three or five pictures
// appear one by one on the game clock at random places, swap places, and must then be tapped in the order
// they appeared (the record's steps number the options in appearance order).
//
// With d = QuestionData_Float[0] whole seconds, picture k (from 0) appears at clock second
// (k + 1)(d + 1) + 1 and the swap at (n + 1)(d + 1) + 1; a layer over the panel catches taps until the
// swap has landed. Shown it listens to the clock only (Ticker), so it is reset through the container.

#include <cstdint>
#include <vector>

#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/ShuffleTables.h"
#include "questions/UI_Base.h"

class UI_TouchOrder : public UI_Base {
public:
    Engine::Ref<Engine::Image> mLayer;                           // catches taps while raycastTarget is on
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolder;  // picture i carries button i
    std::vector<Engine::Ref<Engine::GameObject>> mImages;        // the pictures
    Engine::Ref<Engine::GameObject> Answers;                     // their parent
    swapCombinations table;                                      // scrambles for n pictures
    std::vector<Engine::Vector2> BoxPosition;                    // the places
    std::vector<int32_t> order;                                  // the random place of each picture
    QuestionUIInfo info;
    std::vector<bool> shown;  // per picture
    bool IsSwapped = false;
    bool isUISet = false;
    std::vector<int32_t> appearTime;  // clock second after which picture k appears; 40 when not set up
    int32_t swapTime = kNotScheduled;

    static constexpr int32_t kNotScheduled = 40;
    // Seconds a swap takes, of game time.
    static constexpr float kSwapSeconds = 0.5f;

    // Base part; on the first call of a showing: the schedule, the random places, taps blocked.
    void SetUI(const QuestionUIInfo& panelInput) override;
    // Flags and schedule cleared, pictures hidden.
    void Reset() override;
    // At every game-clock second: pictures due appear, the swap when due.
    void Ticker(int32_t timer);
    // The swap has landed: taps reach the pictures, the secondary question shows.
    void ShowSec();
    // Number of pictures.
    int32_t count() const { return _count; }

protected:
    explicit UI_TouchOrder(int32_t pictures) : _count(pictures) {}
    // Reads the places from the pictures and hides them; registers ShowSec for delayed calls.
    void Awake() override;
    // Listens to the clock (replacing the base panel's steps).
    void OnEnable() override;
    void OnDisable() override;
    // Whether input opens with the swap (five pictures) or only when it has landed (three).
    virtual bool InputWithSwap() const = 0;

private:
    void Swap();

    int32_t _count;
    Engine::SubscriptionId _tick = 0;
};

// Three pictures; input opens when the swap has landed.
class UI_TouchOrder3 final : public UI_TouchOrder {
public:
    UI_TouchOrder3() : UI_TouchOrder(3) {}

protected:
    bool InputWithSwap() const override { return false; }
};

// Five pictures; input opens as the swap starts, taps reach them once it has landed.
class UI_TouchOrder5 final : public UI_TouchOrder {
public:
    UI_TouchOrder5() : UI_TouchOrder(5) {}

protected:
    bool InputWithSwap() const override { return true; }
};
