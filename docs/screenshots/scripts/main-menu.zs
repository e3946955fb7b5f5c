# The main menu, after the splash.
wait 2.5
expect screen MainMenu
