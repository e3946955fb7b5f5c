# exit: 2
# stderr: unknown_path.zs:5: no active object at "Demo/Buttons/Pineapple"
# args: --demo
tap Demo/Buttons/Banana
tap Demo/Buttons/Pineapple
