/*
 * Turns the authored JSON settings into a GameSettings, or into one message saying what is wrong.
 * LoadGameSettings reads the file and passes its text to ParseGameSettings, which runs a
 * SettingsReader over it. The reader checks the names first, because the later steps look values
 * up by name and count on finding them. Values follow group by group, and a limit that depends on
 * another field is tested once that field has been read. The first problem ends the reading, so a
 * caller gets complete settings or a message, never a half-filled mixture.
 */
#include "gameflow/GameSettings.h"

#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/services/AuthoredFiles.h"
#include "rooms/ServiceAddress.h"
#include "services/AuthoredJson.h"

namespace Tavrix::Game {

namespace {

using nlohmann::json;

// One field of the file: its entry, its name, and how it is read into the settings.
struct IntField {
    std::string_view entry;
    // The spelling used in the file, which can differ from the member's: some members carry a
    // leading underscore that the file leaves out.
    std::string_view name;
    // A pointer to member lets one loop fill all these fields. A new row in the table is enough to
    // have its field required, checked and stored.
    int32_t GameSettings::*member;
    // Both bounds are allowed values, so a row with 5 and 5 accepts nothing but 5.
    int32_t min;
    int32_t max;
};

// Bounds keep a typo from making the game unplayable (0 questions per level) or trivial (0 lives lost).
constexpr IntField kIntFields[] = {
    {"lives", "lifeDuductPerQuestionSP", &GameSettings::lifeDuductPerQuestionSP, 1, 10},
    {"lives", "rewardForVideoAdLife", &GameSettings::rewardForVideoAdLife, 1, 100},
    {"lives", "rewardForRestartLevel", &GameSettings::rewardForRestartLevel, 0, 100},
    {"lives", "rewardForReview", &GameSettings::rewardForReview, 0, 100},
    {"lives", "rewardFacebookLike", &GameSettings::rewardFacebookLike, 0, 100},
    {"lives", "wecomeBackRewardAfterHour", &GameSettings::wecomeBackRewardAfterHour, 1, 24 * 30},
    {"lives", "rewardWelcameBack", &GameSettings::rewardWelcameBack, 1, 100},
    {"lives", "livesEarnedPerLevel", &GameSettings::livesEarnedPerLevel, 0, 100},
    {"levels", "noOfQuestionInALevel", &GameSettings::noOfQuestionInALevel, 1, 100},
    {"levels", "dontRediculeWarningAfterAttempt", &GameSettings::_dontRediculeWarningAfterAttempt, 1, 100},
    {"levels", "failCertificateAfterAttempt", &GameSettings::_failCertificateAfterAttempt, 1, 100},
    {"multiplayer", "scorePerMPQuestion", &GameSettings::scorePerMPQuestion, 1, 10000},
    {"multiplayer", "scoreMultiplayerMPQuestion", &GameSettings::scoreMultiplayerMPQuestion, 0, 1000},
    {"multiplayer", "scoreForLastMPQuestion", &GameSettings::scoreForLastMPQuestion, 1, 10000},
    {"multiplayer", "scoreMultiplayerLastMPQuestion", &GameSettings::scoreMultiplayerLastMPQuestion, 0, 1000},
    // The computer opponent plans exactly five questions, and the question list comes in sets of five.
    {"multiplayer", "multiplayerQuestionsPerRound", &GameSettings::multiplayerQuestionsPerRound, 5, 5},
    {"multiplayer", "toatlMPTimeMultiplayer", &GameSettings::toatlMPTimeMultiplayer, 10, 3600},
    {"multiplayer", "maxWaitTimeForMPResult", &GameSettings::_maxWaitTimeForMPResult, 1, 600},
};

// Seconds of the two-player searches.
struct SecondsField {
    std::string_view name;
    float GameSettings::*member;
};
constexpr SecondsField kSearchFields[] = {
    {"waitTimeForRandomMPRandom", &GameSettings::_waitTimeForRandomMPRandom},
    {"waitTimtForMPFriend_x", &GameSettings::waitTimtForMPFriend_x},
    {"waitTimtForMPFriend_y", &GameSettings::waitTimtForMPFriend_y},
};
// Upper limit in seconds for the search fields; their lower limit of 1 stands in ReadMultiplayer.
constexpr float kLongestSearch = 600;
// These names serve both the name check and the lookup, so the two cannot drift apart.
constexpr std::string_view kMultiplayerEntry = "multiplayer";
constexpr std::string_view kNicknameField = "nickNameRegExRule";
constexpr std::string_view kMotivationalField = "motivitionlMesssageAfterQuestionNo";
constexpr std::string_view kSplashField = "splashScreenDuration";
constexpr float kLongestSplash = 10;

struct LinkField {
    std::string_view name;
    std::string GameSettings::*member;
};
constexpr LinkField kLinkFields[] = {
    {"storePageUrl", &GameSettings::storePageUrl},
    {"socialPageUrl", &GameSettings::socialPageUrl},
};
// The pages are handed to the system's browser, so only a web address is accepted, never a file or a command.
constexpr std::string_view kLinkScheme = "https://";
constexpr std::string_view kNetworkEntry = "network";
constexpr std::string_view kRoomServiceField = "roomServiceAddress";
constexpr std::string_view kStartInGameField = "startRoomServiceInGame";

// Reads one settings text. It keeps its own copy of the file name, which goes into the messages.
class SettingsReader {
public:
    explicit SettingsReader(std::string_view file) : _file(file) {}

    GameSettingsResult Read(std::string_view text) {
        const auto parsed = Authored::Parse(_file, text);
        if (!parsed.problem.empty()) return {std::nullopt, parsed.problem};
        const json& root = parsed.root;
        // Has to come before the lookups below: operator[] on a constant json object must not be
        // given a key that is absent.
        if (auto problem = CheckNames(root); !problem.empty()) return {std::nullopt, problem};
        GameSettings settings;
        for (const auto& field : kIntFields) {
            const json& value = root[std::string(field.entry)][std::string(field.name)];
            if (!Authored::IsWholeIn(value, field.min, field.max))
                return Fail(field.entry, field.name, fmt::format("must be a whole number from {} to {}", field.min, field.max));
            settings.*field.member = value.get<int32_t>();
        }
        // Equal values are refused as well. The result methods test the certificate first, so with
        // both at 5 the warning would have no attempt left to appear on.
        if (settings._dontRediculeWarningAfterAttempt >= settings._failCertificateAfterAttempt)
            return Fail("levels", "dontRediculeWarningAfterAttempt",
                        "must be below failCertificateAfterAttempt (the warning comes before the certificate)");
        // Placed after the loop over the whole numbers, because the highest position allowed
        // depends on noOfQuestionInALevel.
        if (auto problem = ReadPositions(root["levels"][std::string(kMotivationalField)], settings); !problem.empty())
            return Fail("levels", kMotivationalField, problem);
        const json& splash = root["startup"][std::string(kSplashField)];
        // The type is tested first, since get throws on a value of another kind. A duration of 0
        // is accepted and means no splash wait.
        if (!splash.is_number() || !(splash.get<double>() >= 0 && splash.get<double>() <= kLongestSplash))
            return Fail("startup", kSplashField, fmt::format("must be a number of seconds from 0 to {}", kLongestSplash));
        settings._splashScreenDuration = splash.get<float>();
        for (const auto& field : kLinkFields) {
            const json& link = root["links"][std::string(field.name)];
            if (!link.is_string() || !IsWebAddress(link.get<std::string>()))
                return Fail("links", field.name, fmt::format("must be a web address starting with {}", kLinkScheme));
            settings.*field.member = link.get<std::string>();
        }
        const json& network = root[std::string(kNetworkEntry)];
        const json& address = network[std::string(kRoomServiceField)];
        // The parsed address serves as a test here; what gets stored is the text as written.
        if (!address.is_string() || !Zonko::Rooms::ParseServiceAddress(address.get<std::string>()))
            return Fail(kNetworkEntry, kRoomServiceField, "must be a service address ws://HOST:PORT");
        settings.roomServiceAddress = address.get<std::string>();
        const json& startInGame = network[std::string(kStartInGameField)];
        if (!startInGame.is_boolean()) return Fail(kNetworkEntry, kStartInGameField, "must be true or false");
        settings.startRoomServiceInGame = startInGame.get<bool>();
        return ReadMultiplayer(root[std::string(kMultiplayerEntry)], settings);
    }

private:
    // Finishes the multiplayer entry, whose whole-number fields the loop in Read has already
    // stored, and returns the completed settings.
    GameSettingsResult ReadMultiplayer(const json& entry, GameSettings& settings) const {
        for (const auto& field : kSearchFields) {
            const json& value = entry[std::string(field.name)];
            if (!value.is_number() || !(value.get<double>() >= 1 && value.get<double>() <= kLongestSearch))
                return Fail(kMultiplayerEntry, field.name, fmt::format("must be a number of seconds from 1 to {}", kLongestSearch));
            settings.*field.member = value.get<float>();
        }
        // The two may be equal: 30 and 30 pass, 31 and 30 do not.
        if (settings.waitTimtForMPFriend_x > settings.waitTimtForMPFriend_y)
            return Fail(kMultiplayerEntry, "waitTimtForMPFriend_x", "must not be above waitTimtForMPFriend_y");
        const json& rule = entry[std::string(kNicknameField)];
        if (!rule.is_string() || rule.get<std::string>().empty())
            return Fail(kMultiplayerEntry, kNicknameField, "must be a pattern");
        try {
            // Compiled just to see whether it is valid, as std::regex throws on a malformed
            // pattern. The object is dropped and the text kept, so a bad rule shows up at loading
            // and not when a nickname is checked.
            std::regex compiled(rule.get<std::string>());
        } catch (const std::regex_error&) {
            return Fail(kMultiplayerEntry, kNicknameField, "is not a valid pattern");
        }
        settings.nickNameRegExRule = rule.get<std::string>();
        return {settings, {}};
    }

    static bool IsWebAddress(std::string_view text) {
        // The scheme alone, with nothing after it, is refused too.
        if (!text.starts_with(kLinkScheme) || text.size() == kLinkScheme.size()) return false;
        for (const char c : text)
            if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
        return true;
    }

    // Every entry and field present, nothing unknown (a misspelt name would silently keep a default).
    std::string CheckNames(const json& root) {
        // The expected names are gathered from the same tables that Read uses, entry by entry.
        std::map<std::string, std::set<std::string>, std::less<>> expected;
        for (const auto& field : kIntFields) expected[std::string(field.entry)].insert(std::string(field.name));
        expected["levels"].insert(std::string(kMotivationalField));
        expected["startup"].insert(std::string(kSplashField));
        for (const auto& field : kLinkFields) expected["links"].insert(std::string(field.name));
        expected[std::string(kNetworkEntry)] = {std::string(kRoomServiceField), std::string(kStartInGameField)};
        for (const auto& field : kSearchFields) expected[std::string(kMultiplayerEntry)].insert(std::string(field.name));
        expected[std::string(kMultiplayerEntry)].insert(std::string(kNicknameField));
        // Unknown names are looked for before missing ones. A file with "lifes" for "lives" is
        // thus told about the word it contains, not just that "lives" is missing.
        for (const auto& [entry, value] : root.items())
            if (!expected.contains(entry)) return Line(entry, {}, "is not a settings entry");
        for (const auto& [entry, fields] : expected) {
            if (!root.contains(entry)) return Line(entry, {}, "is missing");
            const json& object = root[entry];
            // Tested before the fields are walked through, so an entry given as a number or a list
            // gets a message of its own.
            if (!object.is_object()) return Line(entry, {}, "must be an object");
            for (const auto& [name, value] : object.items())
                if (!fields.contains(name)) return Line(entry, name, "is not a known field");
            for (const auto& name : fields)
                if (!object.contains(name)) return Line(entry, name, "is missing");
        }
        return {};
    }

    static std::string ReadPositions(const json& value, GameSettings& settings) {
        // The level's last question is left out because clearing the level takes the place of a
        // message there. With 10 questions, 1 to 9 are allowed; with 1 question, an empty list is
        // all that passes.
        const int32_t last = settings.noOfQuestionInALevel - 1;
        const std::string rule = fmt::format("must be a list of rising positions from 1 to {}", last);
        if (!value.is_array()) return rule;
        std::vector<int32_t> positions;
        for (const json& item : value) {
            if (!Authored::IsWholeIn(item, 1, last)) return rule;
            const int64_t position = item.get<int64_t>();
            // Strictly rising, so a repeated position such as 4, 4 is refused as well as a falling
            // one.
            if (!positions.empty() && position <= positions.back()) return rule;
            positions.push_back(static_cast<int32_t>(position));
        }
        // Stored once the whole list has passed, so a refused list leaves the settings untouched.
        settings._motivitionlMesssageAfterQuestionNo = std::move(positions);
        return {};
    }

    // Problems with an entry as a whole come with an empty field name.
    std::string Line(std::string_view entry, std::string_view field, std::string_view message) const {
        return Authored::Line(_file, {std::string(entry), std::string(field), std::string(message)});
    }

    GameSettingsResult Fail(std::string_view entry, std::string_view field, std::string_view message) const {
        return {std::nullopt, Line(entry, field, message)};
    }

    std::string _file;
};

}  // namespace

GameSettingsResult ParseGameSettings(std::string_view file, std::string_view text) {
    return SettingsReader(file).Read(text);
}

GameSettingsResult LoadGameSettings(const std::filesystem::path& dataDir) {
    const std::filesystem::path path = dataDir / GameSettingsFile;
    const std::string file = path.generic_string();
    // A file that cannot be read gives a message in the result, just like a bad value, so callers
    // have one kind of failure to handle.
    if (const auto text = Engine::ReadAuthoredFile(path)) return ParseGameSettings(file, *text);
    return {std::nullopt, file + ": cannot be read (is it there?)"};
}

}  // namespace Tavrix::Game
