# From the third wrong try in a level the warning offers to pay for no mocking; the free way out lets the
# monkey laugh: the fail screen with its mocking line, from which the player tries again.
# args: --content-dir tests/fixtures/content
set player.currentQuestion 3
wait 2.1
button Regular
wait 0.6
answer wrong
wait 3
expect screen QuestionFailed
tap Base/QuestionFailed/Card/Buttons/Retry
wait 0.6
answer wrong
wait 3
tap Base/QuestionFailed/Card/Buttons/Retry
wait 0.6
answer wrong
wait 1.5
expect screen RidiculeWarning
tap Base/RidiculeWarning/Card/Buttons/Retry
wait 1.6
expect screen QuestionFailed
expect objects.Base/QuestionFailed/Card.active true
expect objects.Sounds/monkeyPointNLaugh.playing "laugh"
tap Base/QuestionFailed/Card/Buttons/Retry
wait 0.6
expect screen GamePlay
expect question.index 3
