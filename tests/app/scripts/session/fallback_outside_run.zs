# A wrong answer on question 48, just past the run, leaves the player on 48.
# args: --game --content-dir tests/fixtures/content
set player.currentQuestion 48
set player.QuestionsLeft 123
wait 2.1
button Regular
wait 0.6
answer wrong
wait 1.1
expect player.currentQuestion 48
expect player.QuestionsLeft 123
expect screen QuestionFailed
button ResumeFromRedicule
wait 0.6
expect question.index 48
