# A lost match: one life goes with a flying -1.
wait 2.5
set player.playerName "Zonkomaster"
set player.friendHistory ["Kim","Zara","bob"]
duel lose
wait 0.6
