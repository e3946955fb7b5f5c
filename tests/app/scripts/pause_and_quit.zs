# The app can go to the background and come back; quit ends the script (the rest is never read).
# args: --demo
tapat 560 200
pause
wait 1
resume
expect demo.count 1
quit
this line would be an unknown command
