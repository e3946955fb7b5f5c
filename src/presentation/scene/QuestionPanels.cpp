#include "presentation/scene/QuestionPanels.h"

#include <utility>

#include "platform/ui/Image.h"
#include "platform/ui/PixelCanvas.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/Text.h"
#include "presentation/scene/panels/PanelParts.h"
#include "presentation/scene/panels/MotionPanels.h"
#include "presentation/scene/panels/OptionPanels.h"
#include "presentation/scene/panels/QuizPanels.h"
#include "presentation/scene/panels/TimedPanels.h"
#include "presentation/scene/panels/TrickPanels.h"
#include "presentation/scene/panels/ShufflePanels.h"

namespace Tavrix::Game::Scene {

using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::Vector2;
using Engine::World;

namespace {

constexpr Color kTimerRing = Color::FromBytes(255, 145, 0);
constexpr Color kTimerFace = Color::FromBytes(255, 253, 247);

constexpr const char* kTimerDiscSprite = "QuestionTimerDisc";
constexpr const char* kTimerRingSprite = "QuestionTimerRing";

// ---- the timer's pictures ----------------------------------------------------------------------------

void RegisterTimerSprites(World& world) {
    auto& sprites = world.System<Engine::Sprites>();
    if (sprites.Contains(kTimerRingSprite)) return;
    constexpr float kSide = 256;
    Engine::Sprite disc;
    disc.name = kTimerDiscSprite;
    disc.size = {kSide, kSide};
    disc.paint = [](Engine::PixelCanvas& canvas) {
        const Vector2 c{kSide / 2, kSide / 2};
        canvas.FillCircle(c + Vector2{0, 6}, kSide / 2 - 6, Panels::kShadow);
        canvas.FillCircle(c, kSide / 2 - 8, Color::white());
        canvas.Ring(c, kSide / 2 - 30, 30, Color::FromBytes(255, 224, 178));
    };
    sprites.Register(std::move(disc));
    Engine::Sprite ring;
    ring.name = kTimerRingSprite;
    ring.size = {kSide, kSide};
    ring.paint = [](Engine::PixelCanvas& canvas) {
        canvas.Ring({kSide / 2, kSide / 2}, kSide / 2 - 30, 30, Color::white());
    };
    sprites.Register(std::move(ring));
}

}  // namespace

QuestionPanelsBuilt BuildQuestionPanels(World& world, GameObject* parent,
                                        const Utility::GetCorrectSpriteByID& pictures) {
    auto* object = world.CreateGameObject("QuestionPanels", parent);
    object->rectTransform().Stretch(0, 0, 0, kQuestionHeaderHeight);
    QuestionPanelsBuilt built;
    built.container = object->AddComponent<QuestionPanel>();

    const Panels::PanelShelf shelf{world, object, pictures, built.registry};
    Panels::BuildQuizPanels(shelf);
    Panels::BuildTimedPanels(shelf);
    Panels::BuildTrickPanels(shelf);
    Panels::BuildShufflePanels(shelf);
    Panels::BuildMotionPanels(shelf);
    Panels::BuildOptionPanels(shelf);
    return built;
}

void RegisterQuestionPanels(UIManager& ui, const QuestionPanelsBuilt& built) {
    ui._questionPanel = built.container;
    ui.QuestionUIPanels.insert(ui.QuestionUIPanels.end(), built.registry.begin(), built.registry.end());
}

UI_Timer* BuildQuestionTimer(World& world, GameObject* parent, Vector2 position, float diameter) {
    RegisterTimerSprites(world);
    auto& sprites = world.System<Engine::Sprites>();
    auto* root = world.CreateGameObject("QuestionTimer", parent);
    root->rectTransform().Place({0.5f, 1}, {diameter, diameter}, position);

    auto* face = world.CreateGameObject("Face", root)->AddComponent<Image>();
    face->rectTransform().Stretch();
    face->sprite = sprites.Find(kTimerDiscSprite);
    face->color = kTimerFace;
    face->raycastTarget = false;

    auto* fill = world.CreateGameObject("Fill", root)->AddComponent<Image>();
    fill->rectTransform().Stretch();
    fill->sprite = sprites.Find(kTimerRingSprite);
    fill->color = kTimerRing;
    fill->fillMethod = Engine::FillMethod::Radial360;
    // The seconds gone empty the ring clockwise from the top, as a clock's hand sweeps.
    fill->fillOrigin = 2;
    fill->fillClockwise = false;
    fill->fillAmount = 0;
    fill->raycastTarget = false;

    auto* label = Panels::AddLabel(world, root, "Seconds", diameter * 0.4f);
    label->rectTransform().Stretch();

    auto* timer = root->AddComponent<UI_Timer>();
    timer->TimerText = label;
    timer->TimerFill = fill;
    return timer;
}

}  // namespace Tavrix::Game::Scene
