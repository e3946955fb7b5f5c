# The skip video closed early pays nothing: the video-quitter popup comes, and after it the same fail
# screen at once (no monkey animation again, the same mocking line, the hanging monkey, the buttons
# ready).
# args: --game --content-dir tests/fixtures/content
set player.currentQuestion 45
wait 3.1
button Regular
wait 0.6
answer wrong
wait 4
expect objects.Base/QuestionFailed/Card/FunnyLine.text "Tricked... eh?"
expect objects.Base/QuestionFailed/Card/Monkey.sprite "fail.speak-no-evil"
tap Base/QuestionFailed/Card/Buttons/Skip
expect ad.showing true
wait 2
tap AdOverlay/Shade/Card/Close
expect ad.showing false
wait 0.3
expect popup.shown true
expect popup.heading "So sorry!"
expect popup.text "Mama said, don't give reward to video quitters!!"
tap PopUp/Shade/Card/Buttons/Ok
wait 0.1
expect objects.Base/QuestionFailed/Card/Monkey.sprite "fail.speak-no-evil"
expect screen QuestionFailed
expect objects.Base/QuestionFailed.active true
expect objects.Base/QuestionFailed/Animations.active false
expect objects.Base/QuestionFailed/Card/FunnyLine.text "Tricked... eh?"
expect objects.Base/QuestionFailed/Card/Buttons/Retry.interactable true
expect objects.Base/QuestionFailed/Card/Buttons/Skip.interactable true
expect player.currentQuestion 44
expect player.TotalLives 9
expect popup.shown false
tap Base/QuestionFailed/Card/Buttons/Retry
wait 1
expect screen GamePlay
expect question.index 44
