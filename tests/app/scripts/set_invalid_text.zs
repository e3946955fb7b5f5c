# `set` refuses text that is not UTF-8 (exit 2, not "the game failed").
# exit: 2
# stderr: set_invalid_text.zs:4: set: the value is not UTF-8 text
set player.playerName Kiÿki
