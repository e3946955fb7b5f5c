// The named-sprite registry.

#include "UiFixture.h"

#include "platform/ui/PixelCanvas.h"
#include "platform/ui/Sprites.h"

namespace ZonkoTest {
namespace {

TEST_F(UiFixture, SpritesAreFoundByNameAndMissingOnesGetAPlaceholderOnce) {
    auto& sprites = world.System<Engine::Sprites>();
    auto balloon = sprites.Register({"balloon", {128, 160}, "🎈", {}});
    sprites.Register({"apple", {128, 128}, "🍎", {}});
    EXPECT_EQ(sprites.Find("balloon"), balloon);
    // Names come back sorted: balloon was registered first but is listed second.
    EXPECT_EQ(sprites.names(), (std::vector<std::string>{"apple", "balloon"}));

    // Registering a taken name replaces the entry, and later lookups return the new sprite.
    auto replaced = sprites.Register({"balloon", {64, 64}, "🎈", {}});
    EXPECT_EQ(sprites.Find("balloon"), replaced);

    // The placeholder is kept after the first lookup, so the second returns the same object
    // without another diagnostic. Contains still answers false for it.
    auto missing = sprites.Find("unicorn");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->name, "missing:unicorn");
    EXPECT_EQ(sprites.Find("unicorn"), missing);
    EXPECT_EQ(diagnostics.size(), 1u) << "a missing name is reported once";
    EXPECT_FALSE(sprites.Contains("unicorn"));

    // The canvas takes the placeholder's own size; full alpha at the corner shows that it painted
    // there.
    Engine::PixelCanvas picture(static_cast<int>(missing->size.x), static_cast<int>(missing->size.y));
    missing->paint(picture);
    EXPECT_EQ(picture.GetPixel(0, 0).a, 255) << "the placeholder paints something visible";
}

}  // namespace
}  // namespace ZonkoTest
