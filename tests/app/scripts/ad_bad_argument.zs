# An ad outcome is success, fail or cancelled.
# exit: 2
# stderr: ad_bad_argument.zs:4: ad needs "success", "fail" or "cancelled"
ad skipped
