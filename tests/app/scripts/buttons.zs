# Buttons are pressed by their ButtonID name; the first press is the player's first interaction.
expect player.isUserIntracted false
expect player.MusicButton true
button MusicOnOff
expect player.isUserIntracted true
expect player.MusicButton false
button MusicOnOff
expect player.MusicButton true
expect mode SinglePlayer
expect status OutOfSession
expect question null
expect timer null
expect popup.shown false
