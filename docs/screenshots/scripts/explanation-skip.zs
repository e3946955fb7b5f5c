# The second question failed and skipped with a video: why it was a trick, before the question after it.
set player.currentQuestion 1
wait 2.5
tap Base/MainMenu/Buttons/TakeTest
wait 2.5
answer wrong
wait 4
tap Base/QuestionFailed/Card/Buttons/Skip
wait 5.5
expect ad.showing false
wait 1.2
expect objects.Base/Feedback/Explanation.active true
