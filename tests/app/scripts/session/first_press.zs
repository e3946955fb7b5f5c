# The first tap on any button records the player's first interaction; later taps leave it recorded.
# args: --game --content-dir tests/fixtures/content
wait 2.1
expect player.isUserIntracted false
tap Base/MainMenu/Buttons/TakeTest
expect player.isUserIntracted true
expect screen GamePlay
button Pause
expect player.isUserIntracted true
