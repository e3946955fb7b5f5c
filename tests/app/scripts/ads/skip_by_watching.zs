# A failed question is skipped by watching the whole video: the game's time stands while it plays, the
# player moves past the question and keeps the lives a paid skip would cost.
# args: --game --content-dir tests/fixtures/content
set player.currentQuestion 45
wait 3.1
button Regular
wait 0.6
answer wrong
wait 4
expect screen QuestionFailed
expect player.TotalLives 9
tap Base/QuestionFailed/Card/Buttons/Skip
expect ad.showing true
expect ad.kind "RewardedVideo"
expect ad.secondsLeft 5
wait 3
expect ad.secondsLeft 2
expect player.currentQuestion 44
wait 3
expect ad.showing false
wait 1
expect player.currentQuestion 46
expect player.TotalLives 9
