# A button name that is no ButtonID is a script error naming the line.
# exit: 2
# stderr: unknown_button.zs:5: button: no ButtonID is named "Jump"
button Home
button Jump
