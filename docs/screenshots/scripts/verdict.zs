# A wrong answer marked on the option tapped, before the fail screen.
set player.currentQuestion 8
wait 2.5
tap Base/MainMenu/Buttons/TakeTest
wait 2.5
answer wrong
wait 0.1
expect objects.Base/Feedback/VerdictMark.active true
