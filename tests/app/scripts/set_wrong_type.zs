# `set` refuses a value the key cannot hold.
# exit: 2
# stderr: set_wrong_type.zs:4: set: TotalLives cannot hold many
set player.TotalLives many
