# Three pictures appear at seconds 3, 5 and 7, swap, and are tapped in the order they appeared.
# args: --game --content-dir tests/fixtures/mini-games
set player.firstTime false
set player.currentQuestion 3
wait 2.1
button Regular
expect objects.Base/GamePlay/Play/QuestionPanels/UI_TouchOrder3.active true
wait 8.5
expect objects.Base/GamePlay/Play/QuestionPanels/UI_TouchOrder3/Clock/Answers/Picture2.active true
wait 2.5
answer step 1
wait 0.2
answer step 2
wait 0.2
answer step 3
wait 3
expect player.currentQuestion 4
expect player.TotalLives 10
