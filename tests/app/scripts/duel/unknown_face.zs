# A face the duel command does not know is a script error naming the line and the faces it knows.
# exit: 2
# stderr: unknown_face.zs:4: duel: no face is named "lobby" (menu, friends, search, wait, found, match, win, lose, draw)
duel lobby
