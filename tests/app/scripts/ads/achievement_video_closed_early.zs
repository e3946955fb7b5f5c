# The one popup lies above every other layer, the achievement popup's shade included: the level-clear
# claim doubled by a video closed early, while the achievement popup opened behind the video, brings the
# video-quitter popup on top, and its OK pays the single level claim; the achievement is claimed after.
# args: --game --content-dir tests/fixtures/content
set player.currentQuestion 9
set player.WinStreak_Regular 2
wait 3.1
button Regular
wait 0.6
answer correct
wait 1.5
expect screen LevelCleared
tap Base/LevelCleared/Panel/Card/Claim/Claim2x
expect ad.showing true
wait 1
expect objects.AchievementPopup.active true
tap AdOverlay/Shade/Card/Close
wait 0.3
expect popup.heading "So sorry!"
tap PopUp/Shade/Card/Buttons/Ok
expect popup.shown false
wait 2
expect player.TotalLives 12
tap AchievementPopup/Shade/Slide/Card/Buttons/Claim
wait 2
expect objects.AchievementPopup.active false
expect player.claimedAchievements [0]
expect player.TotalLives 13
expect player.Score 20
