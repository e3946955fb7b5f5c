# The later run falls back too: a wrong answer on question 206 goes back to 203 with 47 questions left.
# args: --game --content-dir tests/fixtures/content
set player.currentQuestion 206
wait 2.1
button Regular
wait 0.6
answer wrong
wait 1.1
expect player.currentQuestion 203
expect player.QuestionsLeft 47
