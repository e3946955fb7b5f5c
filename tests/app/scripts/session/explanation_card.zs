# Why it was a trick: the card comes after a right answer and after a skip paid with a video, never
# before or while the question plays; a tap on it, its time running out or the back key moves on (here
# to the motivational message that question 123's place in its level brings).
# args: --content-dir tests/fixtures/content
set player.currentQuestion 120
wait 2.1
button Regular
wait 1
expect objects.Base/Feedback/Explanation.active false
answer correct
wait 0.5
expect objects.Base/Feedback/Explanation.active false
wait 1.5
expect objects.Base/Feedback/Explanation.active true
expect objects.Base/Feedback/Explanation/Card/Heading.text "Right! Here’s the trick"
expect objects.Base/Feedback/Explanation/Card/Text.text "An apple is food; spoons, clouds and socks are not."
expect player.currentQuestion 121
wait 1
expect question null
tap Base/Feedback/Explanation
wait 1
expect objects.Base/Feedback/Explanation.active false
expect question.index 121
answer wrong
wait 4
expect screen QuestionFailed
expect objects.Base/Feedback/Explanation.active false
tap Base/QuestionFailed/Card/Buttons/Skip
expect ad.showing true
wait 5.5
expect ad.showing false
wait 1
expect objects.Base/Feedback/Explanation.active true
expect objects.Base/Feedback/Explanation/Card/Monkey.sprite "screens.see-no-evil"
expect objects.Base/Feedback/Explanation/Card/Heading.text "Skipped! Here’s the trick"
expect objects.Base/Feedback/Explanation/Card/Text.text "A pear is food; bricks, clouds and socks are not."
expect player.currentQuestion 122
wait 3.5
expect objects.Base/Feedback/Explanation.active false
expect question.index 122
answer correct
wait 2
expect objects.Base/Feedback/Explanation.active true
key back
wait 0.5
expect screen GamePlay
expect objects.Base/Feedback/Explanation.active false
expect objects.Base/Feedback/Motivation.active true
wait 2.5
expect question.index 123
