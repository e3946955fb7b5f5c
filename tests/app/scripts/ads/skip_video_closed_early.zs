# The skip video closed early pays nothing: the video-quitter popup comes, and after it the fail screen.
# args: --game --content-dir tests/fixtures/content
set player.currentQuestion 45
wait 3.1
button Regular
wait 0.6
answer wrong
wait 4
tap Base/QuestionFailed/Card/Buttons/Skip
expect ad.showing true
wait 2
tap AdOverlay/Shade/Card/Close
expect ad.showing false
wait 0.3
expect popup.shown true
expect popup.heading "So sorry!"
expect popup.text "Mama said, don't give reward to video quitters!!"
tap PopUp/Shade/Card/Buttons/Ok
wait 4
expect screen QuestionFailed
expect player.currentQuestion 44
expect player.TotalLives 9
expect popup.shown false
