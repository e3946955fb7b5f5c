# exit: 1
# stderr: expect_mismatch.zs:6: expect demo.count: expected 5, got 1
# args: --demo
tap Demo/Buttons/Banana
expect demo.count 1
expect demo.count 5
expect demo.count 1
