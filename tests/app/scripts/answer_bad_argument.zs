# An answer is correct or wrong, nothing else.
# exit: 2
# stderr: answer needs "correct" or "wrong"
answer maybe
