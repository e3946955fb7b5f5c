# The first question answered right: why it was a trick, on its card before the next question.
wait 2.5
tap Base/MainMenu/Buttons/TakeTest
wait 2.5
answer correct
wait 2.2
expect objects.Base/Feedback/Explanation.active true
