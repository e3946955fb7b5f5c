# A tap plays the button's synthesised sound, silently and for the clip's length; time is whole steps.
# args: --demo
tap Demo/Buttons/Banana
expect objects.Demo/Buttons/Banana.playing coin
expect frame 1
wait 2
expect objects.Demo/Buttons/Banana.playing null
expect frame 121
frames 9
wait 0.01
wait 0.01
expect frame 131
expect time 2.1833333
