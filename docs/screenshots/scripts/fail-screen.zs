# A wrong answer: a life less and the monkey's mocking line.
wait 2.5
tap Base/MainMenu/Buttons/TakeTest
wait 2.5
answer wrong
wait 3
expect screen QuestionFailed
