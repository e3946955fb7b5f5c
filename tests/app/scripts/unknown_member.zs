# exit: 2
# stderr: unknown_member.zs:5: expect player.totalLives: no member "player" in the dump
frames 1
expect demo.count 0
expect player.totalLives 5
