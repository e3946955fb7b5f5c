# The main menu's Share: the share card with the text and the store link, just copied.
wait 2.5
tap Base/MainMenu/Others/Share
tap ShareCard/Shade/Card/Buttons/Copy
expect objects.ShareCard/Shade.active true
