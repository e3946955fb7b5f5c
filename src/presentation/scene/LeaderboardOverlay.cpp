/*
 * Draws the games service's leaderboard without keeping a board of its own. In LateUpdate the
 * overlay asks the service what it is showing, switches the shade to match and rewrites the
 * message and the lines. Closing runs the other way: the request goes to the service, and the
 * shade follows in LateUpdate. The builder makes the lines once, hidden, and from then on they are
 * only refilled or hidden.
 */
#include "presentation/scene/LeaderboardOverlay.h"

#include <algorithm>
#include <string>

#include "platform/services/Services.h"
#include "presentation/scene/ScreenLook.h"

namespace Tavrix::Game::Scene {

using namespace Engine;
using namespace Look;

namespace {

constexpr Vector2 kCardSize{1900, 1320};
constexpr Vector2 kLineSize{860, 84};
constexpr float kColumnX = 450;
constexpr float kFirstLineY = 380;
constexpr Color kLinePlate = Color::FromBytes(243, 238, 252);
constexpr Color kOwnPlate = Color::FromBytes(255, 224, 130);

// The texts share the 860-wide plate without overlapping: the rank takes 10 to 140 from the left
// edge, the name 160 to 640 and the score 640 to 840. A wider name box would run into the score.
LeaderboardOverlay::Line AddLine(World& world, GameObject* parent, std::string name, Vector2 position) {
    auto* plate = AddSolid(world, parent, std::move(name), kLinePlate, kLineSize.y / 2);
    plate->rectTransform().Place({0.5f, 0.5f}, kLineSize, position);
    auto* line = &plate->gameObject();
    auto* rank = AddText(world, line, "Rank", "", 44, kPurple);
    rank->rectTransform().Place({0, 0.5f}, {130, kLineSize.y}, {75, 0});
    auto* nickname = AddText(world, line, "Name", "", 44);
    nickname->rectTransform().Place({0, 0.5f}, {480, kLineSize.y}, {400, 0});
    nickname->alignment = TextAnchor::MiddleLeft;
    auto* score = AddText(world, line, "Score", "", 44, kOrange);
    score->rectTransform().Place({1, 0.5f}, {200, kLineSize.y}, {-120, 0});
    score->alignment = TextAnchor::MiddleRight;
    // The order must match the fields of Line: rank, name and score have one type, so a swap would
    // still compile.
    return {line, plate, rank, nickname, score};
}

// A null row hides the line. A shown line has its plate colour and all its texts set again,
// because the same line may hold another player's row in the next frame.
void Fill(const LeaderboardOverlay::Line& line, const LeaderboardRow* row) {
    auto* root = line.root.get();
    if (!root) return;
    root->SetActive(row != nullptr);
    if (!row) return;
    line.plate->color = row->isOwn ? kOwnPlate : kLinePlate;
    line.rank->text = std::to_string(row->rank);
    line.name->text = row->nickname.empty() ? "A mystery monkey" : row->nickname;
    line.score->text = std::to_string(row->score);
}

// The label lies across the middle of the columns, so a board with rows must give an empty text.
std::string MessageFor(const LeaderboardShowing& board) {
    switch (board.state) {
        case LeaderboardShowing::State::Loading: return "Fetching the scores…";
        case LeaderboardShowing::State::Unreachable:
            return "The scores can’t be reached right now.\nCheck your connection and try again.";
        case LeaderboardShowing::State::Ready:
            return board.top.empty() ? "No scores yet. Be the first!" : "";
    }
    return "";
}

}  // namespace

// Asks the service, not the shade, which may lag behind until LateUpdate has run.
bool LeaderboardOverlay::open() const {
    const auto* service = world().System<Services>().gamesService();
    return service && service->showing().has_value();
}

void LeaderboardOverlay::Close() {
    if (auto* service = world().System<Services>().gamesService()) service->CloseShowing();
}

void LeaderboardOverlay::LateUpdate() {
    const auto* service = world().System<Services>().gamesService();
    // Held for the whole call, because the row pointers passed to Fill point into it.
    const auto board = service ? service->showing() : std::nullopt;
    auto* root = shade.get();
    if (!root) return;
    if (root->activeSelf() != board.has_value()) root->SetActive(board.has_value());
    if (!board) return;
    if (auto* label = message.get()) label->text = MessageFor(*board);
    const bool ready = board->state == LeaderboardShowing::State::Ready;
    for (size_t i = 0; i < top.size(); ++i) Fill(top[i], ready && i < board->top.size() ? &board->top[i] : nullptr);
    // The player's own line goes under the columns only when it is not among them already.
    const bool ownInTop = std::any_of(board->top.begin(), board->top.end(), [](const auto& row) { return row.isOwn; });
    Fill(own, ready && board->own && !ownInTop ? &*board->own : nullptr);
}

LeaderboardOverlay* BuildLeaderboardOverlay(World& world) {
    auto* root = world.CreateGameObject("LeaderboardOverlay");
    root->rectTransform().Stretch();
    // The component sits on the root and only the shade below it is switched, so hiding the board
    // leaves the component's own object active.
    auto* overlay = root->AddComponent<LeaderboardOverlay>();

    auto* shadeObject = world.CreateGameObject("Shade", root);
    shadeObject->rectTransform().Stretch();
    shadeObject->AddComponent<Image>()->color = Color::FromBytes(12, 8, 28, 220);
    overlay->shade = shadeObject;

    auto* card = &AddCard(world, shadeObject, "Card", {0.5f, 0.5f}, kCardSize, {0, 0})->gameObject();
    auto* title = AddText(world, card, "Title", "High Scores", 80, kPurple);
    title->rectTransform().Place({0.5f, 1}, {1200, 120}, {0, -90});
    auto* trophy = AddPicture(world, card, "Trophy", kTrophySprite, {130, 130});
    trophy->rectTransform().Place({0.5f, 1}, {130, 130}, {-480, -90});

    auto* columns = world.CreateGameObject("Top", card);
    columns->rectTransform().Stretch();
    for (int i = 0; i < LeaderboardOverlay::kTopLines; ++i) {
        const float x = i < 10 ? -kColumnX : kColumnX;
        const float y = kFirstLineY - static_cast<float>(i % 10) * (kLineSize.y + 12);
        overlay->top.push_back(AddLine(world, columns, "Line" + std::to_string(i), {x, y}));
    }
    // Placed as an eleventh row, 20 lower, at y −600. Its plate ends at −642, just inside the
    // card's edge at −660, so taller lines or wider gaps need a taller card.
    overlay->own = AddLine(world, card, "Own", {0, kFirstLineY - 10 * (kLineSize.y + 12) - 20});

    auto* message = AddText(world, card, "Message", "", 60);
    message->rectTransform().Place({0.5f, 0.5f}, {1500, 300}, {0, 40});
    overlay->message = message;

    auto* close = AddActionButton(world, card, "Close", "Close", kRed, {330, 120}, [overlay] { overlay->Close(); }, 56);
    close->rectTransform().Place({1, 1}, {330, 120}, {-210, -90});
    for (auto& line : overlay->top) line.root->SetActive(false);
    overlay->own.root->SetActive(false);
    shadeObject->SetActive(false);
    return overlay;
}

}  // namespace Tavrix::Game::Scene
