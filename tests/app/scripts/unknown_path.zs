# exit: 2
# stderr: unknown_path.zs:4: no active object at "Demo/Buttons/Pineapple"
tap Demo/Buttons/Banana
tap Demo/Buttons/Pineapple
