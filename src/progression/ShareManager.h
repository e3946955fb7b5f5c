#pragma once
// Composes share texts from the authored lines of data/share.json and hands them, with the store link
// after them, to the share sheet (the in-game share card, where the player copies the text).

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/EnumUtil.h"
#include "foundation/Singleton.h"
#include "platform/Ref.h"
#include "platform/World.h"

namespace Tavrix::Game::Scene {
class ShareCard;
}

namespace Tavrix::Game::Utility {

enum class ShareType : int32_t { FromGameWin = 0, FromGameLose = 1, FromMultiplayer = 2 };
// Where the caller's text goes among an entry's lines.
enum class AppendAction : int32_t { None = 0, Begin = 1, Middle = 2, End = 3 };

struct AppendMessage {
    AppendAction Append = AppendAction::None;
    int32_t AppendAfter = 0;  // for Middle: the line (from 0) after which the text goes
};

// One authored share text: its lines and where the caller's text goes.
struct ShareMessages {
    ShareType shareType = ShareType::FromGameWin;
    std::vector<std::string> Messages;
    AppendMessage Append;
};

class ShareManager : public Tavrix::Core::Singleton<ShareManager> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.Utility.ShareManager";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<ShareManager>(Tavrix::Core::PersistentSingleton(true, true));

    // Authored: the share texts, and the store page linked after every shared text.
    std::vector<ShareMessages> Messages;
    std::string storeLink;
    // The share sheet of the scene (empty outside the game scene: the share is then only logged).
    Engine::Ref<Scene::ShareCard> shareSheet;

    // Composes the text of `type` with `msg` placed in it, reports the share and opens the share sheet
    // with the text, a newline and the store link.
    virtual void NativeShare(ShareType type, const std::string& msg);

    // The text of every entry of `type`, in list order, with `msg` where each entry's action puts it.
    static std::string ComposeShareText(const std::vector<ShareMessages>& messages, ShareType type,
                                        const std::string& msg);
};

// The share texts loaded once at start; every build of the game scene hands them to ShareManager.
class ShareContent final : public Engine::WorldSystem {
public:
    explicit ShareContent(Engine::World&) {}
    std::vector<ShareMessages> messages;
};

inline constexpr std::string_view ShareFile = "share.json";

struct ShareMessagesResult {
    std::optional<std::vector<ShareMessages>> messages;  // present exactly when `problem` is empty
    std::string problem;                                  // one line naming the file, the entry and the field
};

// Reads the share texts: every entry with its type, at least one line, its action, and for Middle a
// line that exists.
ShareMessagesResult ParseShareMessages(std::string_view file, std::string_view text);
// Reads `dataDir`/share.json.
ShareMessagesResult LoadShareMessages(const std::filesystem::path& dataDir);

}  // namespace Tavrix::Game::Utility

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Utility::ShareType> {
    using E = Tavrix::Game::Utility::ShareType;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::FromGameWin, "FromGameWin"}, {E::FromGameLose, "FromGameLose"}, {E::FromMultiplayer, "FromMultiplayer"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Utility::AppendAction> {
    using E = Tavrix::Game::Utility::AppendAction;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::None, "None"}, {E::Begin, "Begin"}, {E::Middle, "Middle"}, {E::End, "End"},
    });
};
