# Answering needs a question on screen.
# exit: 2
# stderr: answer_without_question.zs:4: answer correct: the question on screen has no correct option
answer correct
