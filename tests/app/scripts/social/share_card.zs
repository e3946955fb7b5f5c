# The main menu's Share opens the share card on the authored text with the store link after it; Copy
# puts that text on the clipboard (headless: the data folder's shared.txt) and says so; Close closes it.
# args: --game --content-dir tests/fixtures/content
wait 2.1
tap Base/MainMenu/Others/Share
expect objects.ShareCard/Shade.active true
expect objects.ShareCard/Shade/Card/Text.text "I am outsmarting the monkey in Zonko Test, one trick question at a time. Think you can read every question right? \nhttps://zonkotest.app/rate"
expect objects.ShareCard/Shade/Card/Status.text ""
tap ShareCard/Shade/Card/Buttons/Copy
expect objects.ShareCard/Shade/Card/Status.text "Copied! Paste it wherever your friends will see it."
tap ShareCard/Shade/Card/Buttons/Close
expect objects.ShareCard/Shade.active false
expect screen MainMenu
