# The pause screen in the middle of the box shuffle: back in play, the shuffle finishes its moves and the
# monkey's box is still the one to tap.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 0
wait 2.1
button Regular
wait 5
button Pause
expect screen Pause
wait 3
button ResumeFromPause
expect status InSession
expect objects.Base/GamePlay/Play/QuestionPanels/UI_TestYourSight/Overlay.active true
wait 8
expect objects.Base/GamePlay/Play/QuestionPanels/UI_TestYourSight/Overlay.active false
answer correct
wait 3
expect player.currentQuestion 1
