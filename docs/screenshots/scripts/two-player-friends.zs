# The friend panel: the own nickname with Share, the friend's nickname, Challenge and the recent friends.
wait 2.5
set player.playerName "Zonkomaster"
set player.friendHistory ["Kim","Zara","bob"]
duel friends
wait 1.5
