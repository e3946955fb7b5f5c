#pragma once
// The container of the question panels: the gameplay screen's object whose children are the panels.

#include "platform/Component.h"

class QuestionPanel : public Engine::Component {
public:
    // Reset() on the panel of every child, in child order (the session left the question).
    void ResetAllPanels();

protected:
    // Hides every child, unless a question is only suspended behind the pause screen
    // (status InBetweenSession): then the panels stay as they are for the resume.
    void OnDisable() override;
};
