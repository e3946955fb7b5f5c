# Tapping buttons by their hierarchy path counts; Reset starts again.
# args: --demo
expect objects.Demo/Counter.text 0
tap Demo/Buttons/Banana
tap Demo/Buttons/Monkey
tap Demo/Buttons/Balloon
expect objects.Demo/Counter.text 3
expect demo.count 3
tap Demo/Buttons/Reset
expect objects.Demo/Counter.text "0"
expect demo.count 0
