# Buttons that ask first or cannot pay show the popup, which the dump reports.
# stdout: "heading":"Reset Progress"
button ResetAttempts
expect popup.shown true
expect popup.text "Your progress goes back to the first question. Reset it?"
expect popup.buttons[0] OK
expect popup.buttons[1] Cancel
dump
button WatchVideoLife
expect popup.heading "Sorry..."
expect popup.text "Reward currently not available."
expect popup.buttons[0] OK
