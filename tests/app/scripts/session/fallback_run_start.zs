# A wrong answer on question 46 sends the player back to 44, the start of its run, with 206 questions left.
# args: --game --content-dir tests/fixtures/content
set player.currentQuestion 46
set player.QuestionsLeft 123
wait 2.1
button Regular
wait 0.6
answer wrong
wait 1.1
expect player.currentQuestion 44
expect player.LastFallBackQuestion 44
expect player.QuestionsLeft 206
expect screen QuestionFailed
button ResumeFromRedicule
wait 0.6
expect question.index 44
