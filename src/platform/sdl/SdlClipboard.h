#pragma once
// The desktop's system clipboard, reached through the window's SDL video subsystem (X11 or Wayland):
// a copied text can be pasted in any other program while the game runs.

#include "platform/services/ClipboardShare.h"

namespace Engine {

class SdlClipboardShare final : public IClipboardShare {
public:
    // Needs the window's video subsystem (SdlApp::Open); false, with a warning, when SDL refuses.
    bool Share(std::string_view text) override;
};

}  // namespace Engine
