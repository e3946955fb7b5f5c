# `set` only writes keys the player record has.
# exit: 2
# stderr: set_unknown_key.zs:4: set: the player record has no key "Lives"
set player.Lives 3
