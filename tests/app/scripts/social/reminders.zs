# Going to the background schedules the four come-back reminders and keeps their ids in the save; coming
# back cancels them. With the reminder switch off nothing is scheduled, and the ids are still cleared.
# args: --game --content-dir tests/fixtures/content
wait 2.1
pause
expect player.androidNotificationId [1, 2, 3, 4]
resume
expect player.androidNotificationId []
pause
expect player.androidNotificationId [5, 6, 7, 8]
resume
button LocalPushOnOff
expect player.isLocalPushNotificaiton false
pause
expect player.androidNotificationId []
resume
expect player.androidNotificationId []
