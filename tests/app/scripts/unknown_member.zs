# exit: 2
# stderr: unknown_member.zs:6: expect shop.bananas: no member "shop" in the dump
# args: --demo
frames 1
expect demo.count 0
expect shop.bananas 5
