# The two-player screens as a match puts them up (the driver's duel command stands in for the second
# phone): the mode menu opens the friend panel, a recent friend tapped fills the field, the opponent's
# card shows its profile, and a lost match takes one life.
wait 2.5
set player.playerName "Zonkomaster"
set player.friendHistory ["Kim","Zara"]
duel menu
wait 1
expect screen MultiplayerMode
tap Base/MultiplayerMode/Card/Modes/Friend
wait 1
expect screen MultiplayerGamePanel
expect objects.Base/MultiplayerGamePanel/FriendPanel/Card/Me/Name.text "Zonkomaster"
expect objects.Base/MultiplayerGamePanel/FriendPanel/Card/History/Friend2.active false
tap Base/MultiplayerGamePanel/FriendPanel/Card/History/Friend1
expect objects.Base/MultiplayerGamePanel/FriendPanel/Card/Field.input "Zara"
expect objects.Base/MultiplayerGamePanel/FriendPanel/Card/History/Tick.active true
duel found
wait 0.5
expect objects.Base/MultiplayerGamePanel/Search/Title.text "Who is the bigger zonko?"
expect objects.Base/MultiplayerGamePanel/Search/Cards/OpponentName.text "Kim"
expect objects.Base/MultiplayerGamePanel/Search/Cards/OpponentScore.text "Score: 120"
expect objects.Base/MultiplayerGamePanel/Search/Cards/Reward/Value.text "34"
duel lose
wait 1
expect screen MultiplayerLose
expect objects.Base/MultiplayerLose/Card/Line.text "You are bigger zonko than Kim"
expect player.TotalLives 9
