# Before question 24 the game asks "Having Fun?"; Yes opens the store page, and coming back pays the
# rating reward once. After it, question 64 brings no prompt.
# args: --game --content-dir tests/fixtures/content
set player.currentQuestion 24
wait 2.1
button Regular
expect popup.shown true
expect popup.heading "Having Fun?"
expect popup.text "If yes, would you mind taking a moment to rate this app and earn 10 free lives?"
expect popup.buttons ["Yes", "No"]
tap PopUp/Shade/Card/Buttons/Yes
expect popup.shown false
pause
resume
wait 1.6
expect player.IsRewardForReviewReceived true
expect player.TotalLives 20
set player.currentQuestion 64
button Home
button Regular
expect popup.shown false
expect popup.count 1
