#pragma once
// The share sheet of the desktop game: a card over the game with the text to share (the store link on
// its last line), a Copy button that puts the text on the system clipboard and says whether it did,
// and a Close button ("ShareCard/Shade/Card/{Heading,Text,Status,Buttons/{Copy,Close}}").

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/World.h"
#include "platform/ui/Text.h"

namespace Tavrix::Game::Scene {

class ShareCard final : public Engine::Component {
public:
    // Drawing order of its root: over the screens and the effects, under the popup.
    static constexpr int kSortingOrder = 940;

    Engine::Ref<Engine::GameObject> shade;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Text> status;

    // Opens the card on `shared`, the status line empty.
    void Show(const std::string& shared);
    // The Copy button: the text goes to the clipboard, and the status line says whether it did.
    void Copy();
    // The Close button.
    void Close();
    const std::string& shared() const { return _shared; }

private:
    std::string _shared;
};

// Builds the card as a root, hidden.
ShareCard* BuildShareCard(Engine::World& world);

}  // namespace Tavrix::Game::Scene
