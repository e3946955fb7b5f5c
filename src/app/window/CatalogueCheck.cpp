// The catalogue lint of the desktop build: the rules of the catalogue loader, and every text measured
// against its label with the game's own fonts.

#include <filesystem>
#include <ostream>
#include <string>

#include "app/window/Window.h"
#include "platform/sdl/FontMeasure.h"
#include "questions/CatalogueLoader.h"

namespace Zonko {

int CheckGameCatalogues(const AppOptions& options, std::ostream& out, std::ostream&) {
    const std::filesystem::path dir = options.catalogueDir.empty() ? std::filesystem::path(ZONKO_DATA_DIR) : options.catalogueDir;
    // Without the game's fonts the texts cannot be measured: every other rule is still checked.
    Engine::FontMeasure fonts;
    std::string error;
    if (!fonts.Open(error)) {
        out << "zonko: texts are not measured against their labels: " << error << '\n';
        return Tavrix::Game::CheckCatalogues(dir, out);
    }
    return Tavrix::Game::CheckCatalogues(dir, out, [&fonts](std::string_view text, float fontSize, float width) {
        return fonts.Measure(text, fontSize, Engine::FontStyle::Bold, width);
    });
}

}  // namespace Zonko
