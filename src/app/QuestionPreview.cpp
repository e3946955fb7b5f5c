/*
 * Builds a self-contained scene that plays one catalogue question at a time on a real session,
 * evaluator and UI manager. BuildPreview creates the objects and wires them to a controller, whose
 * Start shows the first question. ShowQuestion then drives the session through its steps by hand,
 * Update waits for the session to be answered, and the verdict's button moves to the next index.
 * Session and controller share their state directly: the controller writes the question and timer
 * into the session and reads the result back. The registering functions only check and store the
 * catalogue; nothing is built until the scene loads.
 */
#include "app/QuestionPreview.h"

#include <memory>
#include <string>
#include <utility>

#include "app/Managers.h"
#include "gameflow/GameManager.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/UIManager.h"
#include "presentation/scene/QuestionPanels.h"
#include "questions/CatalogueLoader.h"
#include "questions/CatalogueRules.h"
#include "questions/Evaluator.h"
#include "questions/GetCorrectSpriteByID.h"
#include "questions/Setters.h"
#include "questions/UI_Timer.h"

namespace Zonko {

using namespace Engine;
using Tavrix::Game::GameManager;
using Tavrix::Game::GameStatus;
using Tavrix::Game::UIManager;
using Tavrix::Game::Utility::GetCorrectSpriteByID;

namespace {

constexpr Color kInk = Color::FromBytes(58, 44, 84);
constexpr Color kPlate = Color::FromBytes(255, 253, 247);
constexpr Color kShadow = Color::FromBytes(40, 30, 70, 46);
constexpr Color kNumber = Color::FromBytes(255, 112, 67);
constexpr Color kRight = Color::FromBytes(67, 160, 71);
constexpr Color kWrong = Color::FromBytes(229, 57, 53);
constexpr Color kNext = Color::FromBytes(92, 107, 192);

// Decoration by default: with raycastTarget off, taps pass through to whatever lies beneath. A
// plate meant to be pressed must turn it on again, as "Next" does.
Image* AddSolid(World& world, GameObject* parent, const char* name, Color color, float cornerRadius) {
    auto* image = world.CreateGameObject(name, parent)->AddComponent<Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    image->raycastTarget = false;
    return image;
}

// The label starts without text or placement; the caller supplies both.
Text* AddText(World& world, GameObject* parent, const char* name, float fontSize, Color color) {
    auto* label = world.CreateGameObject(name, parent)->AddComponent<Text>();
    label->fontSize = fontSize;
    label->fontStyle = FontStyle::Bold;
    label->color = color;
    return label;
}

// Lays questions out through the session's own path and says how the player did.
class QuestionPreviewController final : public Component {
public:
    Ref<GameManager> session;
    Ref<UIManager> ui;
    Ref<Text> number;
    Ref<GameObject> timer;
    Ref<GameObject> verdict;
    Ref<Image> banner;
    Ref<Text> verdictText;
    // Holds the requested index as given until the first ShowQuestion, which wraps it into
    // 0..count-1.
    int32_t questionIndex = 0;

    // Shows question `index` (wrapping) afresh.
    void ShowQuestion(int32_t index) {
        GameManager* gm = session.get();
        UIManager* screen = ui.get();
        // An empty catalogue must stop here, since the modulo below would divide by zero.
        if (!gm || !screen || gm->Questions.Questions.empty()) return;
        const auto count = static_cast<int32_t>(gm->Questions.Questions.size());
        // The second modulo handles negative indices, for which % gives a negative remainder. With
        // 5 questions, -1 gives -1, then 4, then 4; index 5 gives 0.
        questionIndex = ((index % count) + count) % count;
        HideVerdict();

        // The session is out of play while its question is swapped, and goes back to InSession
        // only after the new question and its variation are set.
        gm->status(GameStatus::OutOfSession);
        screen->OnGameOutOfSession();
        gm->currentQuestion = gm->currentQuestionIndex = questionIndex;
        // Points into the session's own list, so that list must not be resized or replaced while a
        // question is showing.
        gm->CurrentQuestion = &gm->Questions.Questions[static_cast<size_t>(questionIndex)];
        gm->ResetQuestionSpecificData();
        gm->SetQuestionVariation();

        gm->status(GameStatus::InSession);
        if (auto* container = screen->_questionPanel.get()) container->gameObject().SetActive(true);
        gm->ResetAnswerButtons();
        // Read after SetQuestionVariation, so the pattern, time and header below all belong to the
        // question as varied.
        const BaseQuestion& question = *gm->GetCurrentQuestion(false);
        // The pattern selects the setter here; CurrentSetter() is asked for it only at the end.
        gm->GetCorrectSetterAndEvaluator(question.Pattern);
        gm->ResetInput();
        gm->ResetAnswerSequenceIndex();
        gm->SetSequence();
        // Must come before ShowHeader, which copies this value into the timer widget.
        gm->questionTimer = Tavrix::Game::RoundedSeconds(question.TimeForQuestion);
        gm->SetMaxValuesForQuestion();
        ShowHeader(question);
        // Last, once the input, sequence and timer are reset for this question. With no setter for
        // the pattern, the header is all that appears.
        if (ISetter* setter = gm->CurrentSetter())
            setter->SetQuestion(*gm->GetCurrentQuestion(false), gm->EvaluatorCallback());
    }

protected:
    // Not done while building: BuildPreview adds this component first and fills in its references,
    // panels and verdict afterwards.
    void Start() override { ShowQuestion(questionIndex); }

    void Update() override {
        // The flag lets each answer through once; without it the verdict would be shown again on
        // every frame while isAnswered stays true.
        if (_verdictShown || !session || !session->isAnswered) return;
        ShowVerdict(session->result == AnswerResult::Correct);
    }

private:
    void ShowHeader(const BaseQuestion& question) {
        // Shown from 1, so index 0 reads "Q-1". ui and session are used unchecked in this method
        // because ShowQuestion has already tested them.
        if (number) number->text = "Q-" + std::to_string(questionIndex + 1);
        if (auto* label = ui->questionText.get()) label->text = question.Question;
        if (timer) timer->SetActive(question.HasTimerValue);
        if (auto* widget = ui->_uiTimer.get(); widget && question.HasTimerValue) {
            // Both calls take the rounded seconds stored in the session, so the widget starts in
            // step with it.
            widget->SetTimer(session->questionTimer);
            widget->SetTime(session->questionTimer);
        }
    }

    void ShowVerdict(bool right) {
        // Set before the checks, so a missing banner doesn't make Update try again every frame.
        _verdictShown = true;
        if (!verdict || !banner || !verdictText) return;
        banner->color = right ? kRight : kWrong;
        verdictText->text = right ? "Right!" : "Wrong!";
        verdict->SetActive(true);
        // Finishes a punch still running from an earlier verdict, so the new one starts from the
        // banner's resting scale and not from a stretched one.
        Tweens::Complete(banner->gameObject());
        DOPunchScale(banner->rectTransform(), {0.25f, 0.25f, 0}, 0.5f, 6, 0.5f);
    }

    void HideVerdict() {
        // Lets Update watch for the next answer.
        _verdictShown = false;
        if (verdict) verdict->SetActive(false);
    }

    bool _verdictShown = false;
};

// Takes the catalogue by value and moves it in, so the session owns its own copy. The setters are
// added here because this scene doesn't go through AddManagers.
GameManager* AddSession(World& world, QuestionHolder catalogue) {
    auto* session = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
    session->Questions = std::move(catalogue);
    AddSettersAndEvaluator(world, *session);
    return session;
}

// Hands back the question label for the UI manager and stores the number label in the controller,
// which writes to both.
Text* BuildHeader(World& world, GameObject* root, QuestionPreviewController& controller) {
    auto* shadow = AddSolid(world, root, "HeaderShadow", kShadow, 70);
    // Larger than the plate by 12 each way and 16 lower, so a rim shows below the plate, which is
    // created after it and covers the rest.
    shadow->rectTransform().Place({0.5f, 1}, {2372, 262}, {0, -186});
    auto* header = AddSolid(world, root, "Header", kPlate, 64);
    header->rectTransform().Place({0.5f, 1}, {2360, 250}, {0, -170});

    auto* pill = AddSolid(world, &header->gameObject(), "NumberPill", kNumber, 70);
    pill->rectTransform().Place({0, 0.5f}, {250, 140}, {175, 0});
    auto* number = AddText(world, &pill->gameObject(), "Number", 72, Color::white());
    number->rectTransform().Stretch();
    controller.number = number;

    auto* question = AddText(world, &header->gameObject(), "Question", 70, kInk);
    // The side margins keep long questions clear of the pill: centred at 175 and 250 wide, it ends
    // at 300, which leaves 40 before the text.
    question->rectTransform().Stretch(340, 20, 340, 20);
    return question;
}

void BuildVerdict(World& world, GameObject* root, QuestionPreviewController& controller) {
    auto* verdict = world.CreateGameObject("Verdict", root);
    verdict->rectTransform().Stretch();
    auto* dim = verdict->AddComponent<Image>();
    dim->color = Color::FromBytes(30, 20, 60, 90);  // catches taps, so the answers rest until "Next"

    auto* banner = AddSolid(world, verdict, "Banner", kRight, 130);
    banner->rectTransform().Place({0.5f, 0.5f}, {980, 300}, {0, 80});
    auto* text = AddText(world, &banner->gameObject(), "Text", 170, Color::white());
    text->rectTransform().Stretch();

    auto* next = AddSolid(world, verdict, "Next", kNext, 70);
    next->rectTransform().Place({0.5f, 0.5f}, {560, 150}, {0, -220});
    next->raycastTarget = true;
    auto* label = AddText(world, &next->gameObject(), "Label", 76, Color::white());
    label->text = "Next";
    label->rectTransform().Stretch();
    auto* button = next->gameObject().AddComponent<Button>();
    // Holds a Ref and tests it, so a click after the controller is gone does nothing. Adding 1 on
    // the last question is fine, as ShowQuestion wraps it to the first.
    button->onClick.Subscribe([self = Ref<QuestionPreviewController>(&controller)] {
        if (self) self->ShowQuestion(self->questionIndex + 1);
    });

    controller.verdict = verdict;
    controller.banner = banner;
    controller.verdictText = text;
    // Hidden only after its parts are built and handed to the controller, which shows it once
    // there is an answer.
    verdict->SetActive(false);
}

void BuildPreview(World& world, const QuestionHolder& catalogue, int32_t questionIndex) {
    auto* pictures = world.CreateGameObject("GetCorrectSpriteByID")->AddComponent<GetCorrectSpriteByID>();
    pictures->LoadGameSprites();  // now, so the panels below can take their fixed pictures
    // The catalogue is copied here, leaving the shared one intact for another build of the scene.
    GameManager* session = AddSession(world, catalogue);
    auto* ui = world.CreateGameObject("UIManager")->AddComponent<UIManager>();

    auto* root = world.CreateGameObject(std::string(kQuestionPreviewSceneName));
    root->rectTransform().Stretch();
    auto* background = root->AddComponent<Image>();
    background->sprite = pictures->GetSpriteFromID(SpriteID::Background);
    background->raycastTarget = false;
    auto* controller = root->AddComponent<QuestionPreviewController>();
    controller->session = session;
    controller->ui = ui;
    controller->questionIndex = questionIndex;

    // ShowHeader reaches the label and the timer through the UI manager, so both must be set there
    // before Start.
    ui->questionText = BuildHeader(world, root, *controller);
    UI_Timer* timer = Tavrix::Game::Scene::BuildQuestionTimer(world, root, {1035, -170}, 210);
    ui->_uiTimer = timer;
    controller->timer = &timer->gameObject();

    auto* play = world.CreateGameObject("Play", root);
    play->rectTransform().Stretch();
    Tavrix::Game::Scene::RegisterQuestionPanels(*ui, Tavrix::Game::Scene::BuildQuestionPanels(world, play, *pictures));
    // Built after "Play", so its dimming layer lies above the answers and can catch their taps.
    BuildVerdict(world, root, *controller);
}

}  // namespace

void RegisterQuestionPreview(World& world, QuestionHolder catalogue, int32_t questionIndex) {
    // The scene's builder outlives this call and may run more than once, so it shares ownership of
    // one constant catalogue.
    auto shared = std::make_shared<const QuestionHolder>(std::move(catalogue));
    world.RegisterScene(std::string(kQuestionPreviewSceneName),
                        [shared, questionIndex](World& w) { BuildPreview(w, *shared, questionIndex); });
}

bool RegisterQuestionPreview(World& world, const std::filesystem::path& dataDir, int32_t questionIndex,
                             std::string& error) {
    const auto file = dataDir / "questions" / std::string(Tavrix::Game::SinglePlayerCatalogueFile);
    auto loaded = Tavrix::Game::LoadCatalogueFile(file);
    error.clear();
    // Gathered before the catalogue is tested, so error can hold lines even when the result is
    // true: a catalogue may load and still have problems to report.
    for (const auto& problem : loaded.problems) error += Tavrix::Game::FormatProblem(problem) + '\n';
    if (!loaded.catalogue) return false;
    // Refused here because ShowQuestion returns early on an empty list and the scene would show no
    // question. This message replaces any problems gathered above.
    if (loaded.catalogue->Questions.empty()) {
        error = file.string() + ": holds no question to preview\n";
        return false;
    }
    RegisterQuestionPreview(world, std::move(*loaded.catalogue), questionIndex);
    return true;
}

}  // namespace Zonko
