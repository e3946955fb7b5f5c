# exit: 2
# stderr: bad_arguments.zs:4: wait needs a number of seconds
frames 1
wait soon
