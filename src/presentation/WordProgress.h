#pragma once
// A waiting label: its text followed by zero to three dots, one more every second of game time, while
// the object is shown.

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"

class WordProgress : public Engine::Component {
public:
    Engine::Ref<Engine::Text> _text;  // the label on this object, taken when it is shown
    bool isLoading = false;           // the dots run while set
    std::string text;                 // the base text; empty: the label's own text becomes it

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Loading();
    Engine::RoutineId loading = 0;
};
