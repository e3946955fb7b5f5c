# exit: 2
# stderr: unknown_command.zs:5: unknown command "jump"
frames 1

jump 3
