# Five pictures appear one a second, swap, and are tapped in their order.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 5
wait 2.1
button Regular
expect objects.Base/GamePlay/Play/QuestionPanels/UI_TouchOrder5.active true
wait 9
answer step 1
wait 0.2
answer step 2
wait 0.2
answer step 3
wait 0.2
answer step 4
wait 0.2
answer step 5
wait 0.2
wait 3
expect player.currentQuestion 6
expect player.TotalLives 10
