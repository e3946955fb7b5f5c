# The last question of the first level answered right.
set player.currentQuestion 9
wait 2.5
tap Base/MainMenu/Buttons/TakeTest
wait 2.5
answer correct
wait 2.2
tap Base/Feedback/Explanation
wait 2
expect screen LevelCleared
