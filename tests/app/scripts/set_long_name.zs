# A nickname longer than the name field takes is refused, as loading refuses it.
# exit: 2
# stderr: set_long_name.zs:4: set: playerName cannot hold
set player.playerName "A name of twenty chars"
