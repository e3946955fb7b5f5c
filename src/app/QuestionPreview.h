#pragma once
// A small scene that shows one question of a catalogue the way play does — its setter lays it out,
// UIManager shows the pattern's panel, the answer buttons report to the evaluator — and then says
// "Right!" or "Wrong!". Its "Next" button shows the following question (the last one wraps to the first).
//
// Objects: QuestionPreview/Header/{Number,Question}, QuestionPreview/Play/QuestionPanels/… (see
// presentation/scene/QuestionPanels.h), QuestionPreview/Verdict/{Banner/Text,Next}.
// Questions whose pattern has no panel yet show the header only. The scene is a start scene: it brings
// its own session controller, UI manager and sprite catalogue, so no managers may survive into it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/World.h"
#include "questions/QuestionHolder.h"

namespace Zonko {

inline constexpr std::string_view kQuestionPreviewSceneName = "QuestionPreview";

// Registers the preview scene, starting at question `questionIndex` (0-based, taken modulo the
// number of questions) of `catalogue`.
void RegisterQuestionPreview(Engine::World& world, QuestionHolder catalogue, int32_t questionIndex);

// Loads the single-player catalogue of `dataDir` and registers the preview with it. False, with the
// catalogue's problems (one per line) in `error`, when it cannot be loaded or holds no question.
bool RegisterQuestionPreview(Engine::World& world, const std::filesystem::path& dataDir, int32_t questionIndex,
                             std::string& error);

}  // namespace Zonko
