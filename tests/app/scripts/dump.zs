# The dump is one JSON line listing every tappable with its label.
# stdout: "label":"Banana"
# stdout: "path":"Demo/Buttons/Reset"
# stdout: "scene":"Demo"
# args: --demo
dump
expect tappables[0].label Banana
expect tappables[1].label "Monkey"
expect tappables[3].path Demo/Buttons/Reset
expect tappables[3].kind Button
expect tappables[0].interactable true
expect focus null
expect objects["Demo/Title"].text "Zonko Test"
