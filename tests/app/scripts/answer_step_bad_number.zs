# A step of a sequence is numbered from 1.
# exit: 2
# stderr: answer step needs a step number from 1
answer step 0
