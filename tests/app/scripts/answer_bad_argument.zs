# An answer is correct, wrong or a step of a sequence, nothing else.
# exit: 2
# stderr: answer needs "correct", "wrong" or "step N"
answer maybe
