# The passed certificate's Home button takes its tap while the fireworks still fly; nothing covers it.
# args: --content-dir tests/fixtures/content
set player.currentQuestion 249
wait 2.1
button Regular
wait 0.6
answer correct
wait 2.1
expect screen PassedCertificate
wait 1
expect tappables[0].path Base/PassedCertificate/Panel/Card/Buttons/Home
expect tappables[0].covered 0
tap Base/PassedCertificate/Panel/Card/Buttons/Home
wait 0.6
expect screen MainMenu
