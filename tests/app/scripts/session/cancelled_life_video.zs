# A life video closed early shows exactly one popup, the session's; the dispatch adds no quitter popup.
# args: --game --content-dir tests/fixtures/content
wait 2.1
button WatchVideoLife
expect popup.text "Reward currently not available."
tap PopUp/Shade/Card/Buttons/Ok
expect popup.count 1
ad cancelled
wait 0.2
expect popup.shown true
expect popup.heading "So sorry!"
expect popup.text "Mama said, don't give reward to video quitters!!"
expect popup.count 2
expect player.TotalLives 10
