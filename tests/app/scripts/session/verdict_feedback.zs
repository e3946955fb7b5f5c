# Every verdict shows at once: a right mark on the option tapped right, a wrong mark on the one tapped
# wrong, and "Time's up!" when the countdown ran out, over the fail screen it opens at once.
# args: --content-dir tests/fixtures/content
set player.currentQuestion 3
wait 2.1
button Regular
wait 1
expect objects.Base/Feedback/VerdictMark.active false
answer correct
expect objects.Base/Feedback/VerdictMark.active true
expect objects.Base/Feedback/VerdictMark.sprite "screens.done"
wait 3
expect question.index 4
expect objects.Base/Feedback/VerdictMark.active false
answer wrong
expect objects.Base/Feedback/VerdictMark.active true
expect objects.Base/Feedback/VerdictMark.sprite "fail.wrong"
expect objects.Sounds/wrongAnswer.playing "uh oh"
expect objects.Base/Feedback/TimesUp.active false
wait 2
expect screen QuestionFailed
expect objects.Base/Feedback/VerdictMark.active false
set player.currentQuestion 7
button Home
wait 1
button Regular
wait 3.2
expect objects.Base/Feedback/TimesUp.active false
wait 1
expect screen QuestionFailed
expect objects.Base/Feedback/TimesUp.active true
expect objects.Sounds/buzzer.playing "buzzer"
expect objects.Base/Feedback/VerdictMark.active false
wait 2
expect objects.Base/Feedback/TimesUp.active false
