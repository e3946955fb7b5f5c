# The monkey's box is followed through the whole shuffle and tapped once the shuffle stops.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 0
wait 2.1
button Regular
expect question.pattern TestYourSight
expect objects.Base/GamePlay/Play/QuestionPanels/UI_TestYourSight/Overlay.active true
wait 11
expect objects.Base/GamePlay/Play/QuestionPanels/UI_TestYourSight/Overlay.active false
answer correct
wait 3
expect player.currentQuestion 1
expect player.TotalLives 10
