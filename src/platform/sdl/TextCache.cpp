/*
 * Breaks strings into lines, measures them, and renders them into textures, caching sizes and
 * textures separately under the whole key. Measure and Get both go through Layout, so a size
 * reported earlier matches the texture made later. Get alone continues to RenderBlock, which draws
 * the lines onto one surface for upload. Measure creates no texture, so asking for sizes costs no
 * texture memory.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/Diagnostics.h"
#include "platform/ui/Utf8.h"

namespace Engine {

namespace {

int LineWidth(TTF_Font* font, const std::string& line) {
    int width = 0;
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
    return width;
}

// Appends the lines of one paragraph: filled greedily word by word, and a word wider than the wrap
// width broken where it stops fitting.
void WrapParagraph(TTF_Font* font, const std::string& paragraph, int wrapWidth, std::vector<std::string>& lines) {
    std::string line;
    size_t start = 0;
    // `<=` lets an empty paragraph through once, as one empty word, so it still produces a blank
    // line. The loop ends because `start` moves past the size after the last word.
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) end = paragraph.size();
        const std::string word = paragraph.substr(start, end - start);
        std::string candidate = line.empty() ? word : line + " " + word;
        // With a wrap width of 100, if "one two" measures 110, "one" is finished and "two" starts
        // the next line.
        if (!line.empty() && LineWidth(font, candidate) > wrapWidth) {
            lines.push_back(std::move(line));
            candidate = word;
        }
        // Only a single word can still be too wide here. Pieces are cut off until the rest fits,
        // and that rest stays open as the current line, so following words can join it.
        while (LineWidth(font, candidate) > wrapWidth) {
            int extent = 0, fits = 0;
            TTF_MeasureUTF8(font, candidate.c_str(), wrapWidth, &extent, &fits);
            // `fits` counts characters, so it is turned into a byte offset before cutting. Taking
            // at least one character guarantees progress: with a wrap width narrower than a glyph,
            // a cut of 0 would loop forever.
            const size_t cut = Utf8::PrefixBytes(candidate, static_cast<size_t>(std::max(fits, 1)));
            lines.push_back(candidate.substr(0, cut));
            candidate.erase(0, cut);
        }
        line = std::move(candidate);
        start = end + 1;
    }
    lines.push_back(std::move(line));
}

// The lines `key` is drawn in: one per "\n"-separated paragraph, more where wrapping breaks them.
std::vector<std::string> BreakLines(TTF_Font* font, const TextKey& key) {
    std::vector<std::string> lines;
    size_t start = 0;
    // As in WrapParagraph, `<=` keeps empty pieces: "a\n" gives "a" and a blank line, and the
    // result has at least one line.
    while (start <= key.text.size()) {
        size_t end = key.text.find('\n', start);
        if (end == std::string::npos) end = key.text.size();
        std::string paragraph = key.text.substr(start, end - start);
        if (key.wrapWidth > 0) WrapParagraph(font, paragraph, key.wrapWidth, lines);
        else lines.push_back(std::move(paragraph));
        start = end + 1;
    }
    return lines;
}

// `widths[i]` belongs to `lines[i]`; `lineSkip` is the distance between the tops of neighbouring
// lines.
struct Block {
    std::vector<std::string> lines;
    std::vector<int> widths;
    int width = 0, height = 0, lineSkip = 0;
};

Block Layout(TTF_Font* font, const TextKey& key) {
    Block block;
    block.lines = BreakLines(font, key);
    for (const std::string& line : block.lines) block.widths.push_back(LineWidth(font, line));
    // Dereferencing is valid because BreakLines returns at least one line, even for empty text.
    block.width = *std::max_element(block.widths.begin(), block.widths.end());
    block.lineSkip = TTF_FontLineSkip(font);
    // The last line takes the full font height instead of a skip: three lines with skip 20 and
    // height 24 need 2 * 20 + 24 = 64 pixels.
    block.height = (static_cast<int>(block.lines.size()) - 1) * block.lineSkip + TTF_FontHeight(font);
    return block;
}

// The block's lines rendered white, each placed in the block's width by `align`.
SurfacePtr RenderBlock(TTF_Font* font, const Block& block, LineAlign align) {
    // Text made only of line breaks has width 0 and gets no surface.
    if (block.width <= 0 || block.height <= 0) return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    SDL_FillRect(surface.get(), nullptr, 0);
    for (size_t i = 0; i < block.lines.size(); ++i) {
        if (block.lines[i].empty()) continue;
        SurfacePtr line(TTF_RenderUTF8_Blended(font, block.lines[i].c_str(), SDL_Color{255, 255, 255, 255}));
        // One line that fails drops the whole block, so text is not shown with a line missing.
        if (!line) return nullptr;
        const int spare = block.width - block.widths[i];
        // In a block 100 wide, a line of 60 leaves 40 spare and starts at 0, 20 or 40 for left,
        // centre or right.
        const int x = align == LineAlign::Left ? 0 : align == LineAlign::Center ? spare / 2 : spare;
        SDL_Rect at{x, static_cast<int>(i) * block.lineSkip, line->w, line->h};
        SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_NONE);  // copy coverage as it is
        SDL_BlitSurface(line.get(), nullptr, surface.get(), &at);
    }
    return surface;
}

}  // namespace

// Folds the fields in one after another, so their order affects the result. Collisions cost only
// time, because the key's operator== still compares all fields.
size_t TextKeyHash::operator()(const TextKey& key) const {
    size_t h = std::hash<std::string>{}(key.text);
    for (size_t part : {static_cast<size_t>(key.pixelSize), static_cast<size_t>(key.style),
                        static_cast<size_t>(key.wrapWidth), static_cast<size_t>(key.align)})
        h ^= part + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

TextCache::TextCache(SDL_Renderer* renderer, FontSet& fonts, size_t capacityBytes)
    : _renderer(renderer), _fonts(fonts), _cache(capacityBytes) {}

Vector2 TextCache::Measure(const TextKey& key) {
    if (key.text.empty() || key.pixelSize <= 0) return {};
    if (const Vector2* hit = _measures.Find(key)) return *hit;
    TTF_Font* font = _fonts.Text(key.style, key.pixelSize);
    // A missing font is not remembered, so the next call tries again; Get does cache that failure.
    if (!font) return {};
    const Block block = Layout(font, key);
    return _measures.Insert(key, {static_cast<float>(block.width), static_cast<float>(block.height)}, 1);
}

const TextTexture* TextCache::Get(const TextKey& key) {
    if (key.text.empty() || key.pixelSize <= 0) return nullptr;
    if (const TextTexture* hit = _cache.Find(key)) return hit->texture ? hit : nullptr;

    ++_rasterised;
    TextTexture made;
    if (TTF_Font* font = _fonts.Text(key.style, key.pixelSize)) {
        if (SurfacePtr surface = RenderBlock(font, Layout(font, key), key.align)) {
            made.width = surface->w;
            made.height = surface->h;
            made.texture.reset(SDL_CreateTextureFromSurface(_renderer, surface.get()));
        }
    }
    if (made.texture) {
        SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
        // Blank text can legitimately end up without a texture, so it is not reported.
        SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeLinear);
    } else if (key.text.find_first_not_of(" \n") != std::string::npos) {
        // The failure is cached too, so a bad string costs one log line, not one a frame.
        Warn("cannot draw the text \"{}\": {}", key.text, TTF_GetError());
    }
    // When no surface was made both sides are still 0, so the remembered failure takes nothing
    // from the byte budget.
    const size_t cost = static_cast<size_t>(made.width) * static_cast<size_t>(made.height) * 4;
    const TextTexture& stored = _cache.Insert(key, std::move(made), cost);
    return stored.texture ? &stored : nullptr;
}

}  // namespace Engine
