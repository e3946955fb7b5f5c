# The Medals list, its single-player tab selected.
wait 2.5
button RegularAchievement
wait 1
expect screen Achievements
