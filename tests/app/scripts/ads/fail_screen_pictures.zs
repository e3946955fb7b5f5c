# The fail screen's paid options show how they are paid: the video while one is ready, and once the
# last life is gone with none ready (the next one loads for 3 s after a video), a greyed life on
# disabled buttons.
# args: --content-dir tests/fixtures/content
set player.currentQuestion 45
wait 3.1
button Regular
wait 0.6
answer wrong
wait 4
expect screen QuestionFailed
expect objects.Base/QuestionFailed/Card/Buttons/Skip/Icon.sprite "screens.video"
expect objects.Base/QuestionFailed/Card/Buttons/DontRidicule/Icon.sprite "screens.video"
expect objects.Base/QuestionFailed/Card/Buttons/Skip.interactable true
tap Base/QuestionFailed/Card/Buttons/Skip
ad success
wait 1.5
expect player.currentQuestion 46
set player.TotalLives 1
answer wrong
wait 4
expect screen QuestionFailed
expect player.TotalLives 0
expect objects.Base/QuestionFailed/Card/Buttons/Skip/Icon.sprite "screens.heart"
expect objects.Base/QuestionFailed/Card/Buttons/DontRidicule/Icon.sprite "screens.heart"
expect objects.Base/QuestionFailed/Card/Buttons/Skip.interactable false
expect objects.Base/QuestionFailed/Card/Buttons/DontRidicule.interactable false
