# A question paused on one of its intro pages comes back to that same page, and from the last page on to
# the question itself (question 33 of the fixture content has two intro pages).
# args: --game --content-dir tests/fixtures/content
set player.firstTime false
set player.currentQuestion 33
wait 2.1
button Regular
wait 0.5
expect status IntroSession
expect objects.Base/GamePlay/Intro/Card/Text.text "Read the next question slowly."
button Pause
button ResumeFromPause
wait 0.5
expect status IntroSession
expect objects.Base/GamePlay/Intro/Card/Text.text "Read the next question slowly."
tap Base/GamePlay/Intro/Card/Ok
wait 0.5
expect objects.Base/GamePlay/Intro/Card/Text.text "Slowly, we said!"
button Pause
expect screen Pause
wait 1
button ResumeFromPause
wait 0.5
expect screen Intro
expect status IntroSession
expect objects.Base/GamePlay/Intro/Card/Text.text "Slowly, we said!"
tap Base/GamePlay/Intro/Card/Ok
wait 1
expect status InSession
expect question.index 33
answer correct
wait 2.1
expect player.currentQuestion 34
