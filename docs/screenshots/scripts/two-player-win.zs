# A won match: the reward counts the main score up.
wait 2.5
set player.playerName "Zonkomaster"
set player.friendHistory ["Kim","Zara","bob"]
duel win
wait 1.5
