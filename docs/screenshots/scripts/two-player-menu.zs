# The two-player mode menu over the main menu: a random zonko or a friend.
wait 2.5
set player.playerName "Zonkomaster"
set player.friendHistory ["Kim","Zara","bob"]
duel menu
wait 1.5
