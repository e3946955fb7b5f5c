# The first question of the test.
wait 2.5
tap Base/MainMenu/Buttons/TakeTest
wait 2.5
expect screen GamePlay
