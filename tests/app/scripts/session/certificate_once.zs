# Reaching the attempts limit shows the failed certificate once; the next wrong answer in the same level
# shows the plain question-failed screen.
# args: --game --content-dir tests/fixtures/content
set player.currentQuestion 3
set player.NumberOfAttemptsInThisLevel 4
wait 2.1
button Regular
wait 0.6
answer wrong
wait 1.1
expect screen FailedCertificate
expect player.isFailedCertificateShownInLevel true
expect player.LastFallBackQuestion 3
button Regular
wait 0.6
answer wrong
wait 1.1
expect screen QuestionFailed
expect player.NumberOfAttemptsInThisLevel 6
