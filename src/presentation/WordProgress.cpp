/*
 * Cycles a label through its base text and a growing row of dots, in a coroutine that OnEnable
 * starts and OnDisable stops.
 */
#include "presentation/WordProgress.h"

#include "platform/GameObject.h"

void WordProgress::OnEnable() {
    _text = gameObject().GetComponent<Engine::Text>();
    auto* label = _text.get();
    if (!label) return;
    // A stored base text wins over the label, which may still carry dots from the last showing.
    if (text.empty())
        text = label->text;
    else
        label->text = text;
    isLoading = true;
    loading = StartCoroutine(Loading());
}

void WordProgress::OnDisable() {
    isLoading = false;
    StopCoroutine(loading);
    loading = 0;
}

Engine::Routine WordProgress::Loading() {
    // The remainder wraps 3 back to 0: "Wait", "Wait.", "Wait..", "Wait...", then "Wait" again.
    for (int dots = 0; isLoading && _text; dots = (dots + 1) % 4) {
        _text->text = text + std::string(static_cast<size_t>(dots), '.');
        co_await Engine::WaitForSeconds(1);
    }
}
