/*
 * Turns authored JSON into checked ShareMessages at load time, and joins their lines with the
 * caller's text when a share is made. Loading goes from LoadShareMessages through
 * ParseShareMessages to ReadList and ReadEntry, where the first bad field throws a Problem and
 * abandons the whole list. Sharing relies on those checks and does not repeat them.
 */
#include "progression/ShareManager.h"

#include "foundation/Log.h"
#include "platform/services/AuthoredFiles.h"
#include "presentation/scene/ShareCard.h"
#include "services/AuthoredJson.h"
#include "services/UAnalytics.h"

namespace Tavrix::Game::Utility {

namespace {

using namespace Tavrix::Game::Authored;
namespace EnumUtil = Tavrix::Core::Extension::EnumUtil;

void AppendEntry(std::string& text, const ShareMessages& entry, const std::string& msg) {
    const AppendAction action = entry.Append.Append;
    if (action == AppendAction::Begin) text += msg + " ";
    for (size_t line = 0; line < entry.Messages.size(); ++line) {
        text += entry.Messages[line] + " ";
        if (action == AppendAction::Middle && static_cast<int32_t>(line) == entry.Append.AppendAfter) text += msg + " ";
    }
    if (action == AppendAction::End) text += msg;
}

ShareMessages ReadEntry(const json& item, const std::string& entry) {
    Object(item, entry, {"ShareType", "Messages", "Append"});
    ShareMessages message;
    message.shareType = Enum<ShareType>(item, entry, "ShareType");
    const json& lines = Member(item, entry, "Messages");
    if (!lines.is_array() || lines.empty()) throw Problem{entry, "Messages", "must be a list of at least one line"};
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].is_string() || lines[i].get<std::string>().empty())
            throw Problem{entry, "Messages[" + std::to_string(i) + "]", "must be a non-empty text"};
        message.Messages.push_back(lines[i].get<std::string>());
    }
    const json& append = Member(item, entry, "Append");
    Object(append, entry + ".Append", {"Append", "AppendAfter"});
    message.Append.Append = Enum<AppendAction>(append, entry + ".Append", "Append");
    // Read after the lines because their count sets the upper bound: three lines allow 0 to 2. A
    // larger index would match no line in AppendEntry and msg would silently vanish. The other
    // actions leave AppendAfter at 0.
    if (message.Append.Append == AppendAction::Middle)
        message.Append.AppendAfter =
            Whole(append, entry + ".Append", "AppendAfter", 0, static_cast<int32_t>(message.Messages.size()) - 1);
    return message;
}

std::vector<ShareMessages> ReadList(const json& root) {
    Object(root, "", {"messages"});
    const json& list = Member(root, "", "messages");
    if (!list.is_array()) throw Problem{"messages", "", "must be a list"};
    std::vector<ShareMessages> messages;
    // The index goes into the entry's name, so a problem in the third entry is reported under
    // messages[2]. An empty list is accepted, unlike an entry without lines.
    for (size_t i = 0; i < list.size(); ++i) messages.push_back(ReadEntry(list[i], "messages[" + std::to_string(i) + "]"));
    return messages;
}

}  // namespace

std::string ShareManager::ComposeShareText(const std::vector<ShareMessages>& messages, ShareType type,
                                           const std::string& msg) {
    std::string text;
    for (const ShareMessages& entry : messages)
        if (entry.shareType == type) AppendEntry(text, entry, msg);
    return text;
}

void ShareManager::NativeShare(ShareType type, const std::string& msg) {
    const std::string text = ComposeShareText(Messages, type, msg);
    if (auto* analytics = Analytic::UAnalytics::Existing()) analytics->RegisterShareClick(static_cast<int>(type));
    Tavrix::Core::Utility::Log::l("Sharing for {0} with {1}", EnumUtil::ToString(type), text);
    // When no entry has this type the text is empty, and the sheet still gets the newline and the
    // link.
    if (auto* sheet = shareSheet.get()) sheet->Show(text + "\n" + storeLink);
}

ShareMessagesResult ParseShareMessages(std::string_view file, std::string_view text) {
    std::vector<ShareMessages> messages;
    std::string problem = ReadAuthored(file, text, [&](const json& root) { messages = ReadList(root); });
    if (!problem.empty()) return {std::nullopt, std::move(problem)};
    return {std::move(messages), {}};
}

ShareMessagesResult LoadShareMessages(const std::filesystem::path& dataDir) {
    const std::filesystem::path path = dataDir / ShareFile;
    // The generic form uses forward slashes on every platform, so problem lines read the same
    // everywhere.
    const std::string file = path.generic_string();
    if (const auto text = Engine::ReadAuthoredFile(path)) return ParseShareMessages(file, *text);
    return {std::nullopt, file + ": cannot be read (is it there?)"};
}

}  // namespace Tavrix::Game::Utility
