/*
 * Tests the services that reach outside the game: network reachability, opening links, sharing,
 * and reminders kept in a list or handed to systemd. Most tests replace the outside with something
 * they control, such as route tables as text, a clock that is a plain number, a command runner
 * that only records, or small shell scripts placed on PATH. ScopedEnv changes the environment for
 * one scope, so objects that look at it must be used while the guard is alive. Tests that write to
 * disk make their own temporary folder. The scheduler is also tried once against a real user
 * systemd, and that test is skipped where there is none.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "platform/WallClock.h"
#include "platform/World.h"
#include "platform/services/Services.h"
#include "platform/services/ScopedEnv.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// ---- network reachability ------------------------------------------------------------------------

constexpr const char* kIpv4Header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// One pair of routing tables, as text in the form Linux gives them under /proc/net, with the
// answer expected from the two together.
struct RouteCase {
    const char* what;
    std::string ipv4;
    std::string ipv6;
    bool reachable;
};

TEST(NetworkReachability, ANonLoopbackRouteThatIsUpMeansReachable) {
    // The flags are hexadecimal: 0001 means the route is up and 0200 that it rejects traffic.
    // "route down" has 0002, a gateway without the up bit, so it does not count. In the IPv6
    // reject case the eth0 row has 00000201: it is up and not on loopback, but it rejects, so the
    // answer stays false. One usable route in either table is enough.
    const RouteCase cases[] = {
        {"no tables", "", "", false},
        {"header only", kIpv4Header, "", false},
        {"default route on eth0", std::string(kIpv4Header) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", "", true},
        {"loopback only", std::string(kIpv4Header) + "lo\t0000007F\t00000000\t0001\t0\t0\t0\t000000FF\t0\t0\t0\n", "", false},
        {"route down", std::string(kIpv4Header) + "wlan0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", "", false},
        {"ipv6 loopback and reject only", "",
         "00000000000000000000000000000001 80 00000000000000000000000000000000 00 00000000000000000000000000000000 00000000 00000002 00000000 80200001       lo\n"
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n"
         "20010000000000000000000000000000 20 00000000000000000000000000000000 00 00000000000000000000000000000000 ffffffff 00000001 00000000 00000201     eth0\n",
         false},
        {"ipv6 route on eth0", "",
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SystemNetworkReachability::HasNonLoopbackRoute(c.ipv4, c.ipv6), c.reachable);
    }
}

TEST(NetworkReachability, ASettingBeatsTheEnvironmentWhichBeatsTheRoutes) {
    {
        // Each block has its own guard, so the first value is gone before the second is set. The
        // constructor argument is the setting, and it wins over the variable in both directions.
        ScopedEnv env("ZONKO_NETWORK", "offline");
        EXPECT_FALSE(SystemNetworkReachability().IsReachable());
        EXPECT_EQ(SystemNetworkReachability().internetReachability(), NetworkReachability::NotReachable);
        EXPECT_TRUE(SystemNetworkReachability(true).IsReachable());
    }
    {
        ScopedEnv env("ZONKO_NETWORK", "online");
        EXPECT_EQ(SystemNetworkReachability().internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
        EXPECT_FALSE(SystemNetworkReachability(false).IsReachable());
    }
}

// ---- URL opener ------------------------------------------------------------------------------------

TEST(UrlOpener, OnlyWebAndMailLinksAreOpened) {
    struct { const char* url; bool openable; } cases[] = {
        {"https://example.org/zonko", true}, {"http://example.org", true}, {"mailto:team@example.org", true},
        {"https://", false}, {"file:///etc/passwd", false}, {"--help", false}, {"javascript:alert(1)", false},
        {"https://example.org/\nsecond-line", false}, {"example.org", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IUrlOpener::IsOpenableUrl(c.url), c.openable);
    }
}

// A folder on PATH whose xdg-open records its arguments, one per line.
class FakeXdgOpen : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so the pattern has to be a string
        // that can be changed, and it holds the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "zonko-xdg-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        bin = pattern;
        record = bin / "args.txt";
        std::ofstream script(bin / "xdg-open");
        // The script writes to a ".part" file and renames it at the end, so the record appears
        // under its final name only when it is complete. mv is called by its full path because the
        // test's PATH holds nothing but this folder.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << record.string() << ".part\"\n"
               << "/bin/mv \"" << record.string() << ".part\" \"" << record.string() << "\"\n";
        script.close();
        // The stream creates a file without execute permission, and without that permission the
        // script could not be started.
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(bin); }

    // The opener does not hand back the script's output, so this polls for the record, up to 500
    // times 10 ms, or about five seconds. If the record never appears, the result is an empty
    // string and the caller's comparison fails.
    std::string WaitForRecord() const {
        for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path bin;
    fs::path record;
};

TEST_F(FakeXdgOpen, TheUrlReachesXdgOpenAsOneArgumentWithoutAShell) {
    ScopedEnv path("PATH", bin.c_str());
    XdgUrlOpener opener;
    // The space, semicolon, command substitution and quotes would each be changed or acted on by a
    // shell. If one were involved, the recorded argument would differ or a file named "pwned"
    // would appear in the working folder.
    const std::string url = "https://example.org/a b;$(touch pwned)'\"";
    ASSERT_TRUE(opener.OpenURL(url));
    EXPECT_EQ(WaitForRecord(), url + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(FakeXdgOpen, NoOpenerOnPathOrARefusedUrlAnswersFalse) {
    XdgUrlOpener opener;
    EXPECT_FALSE(opener.OpenURL("-x"));
    // With the script gone, PATH names a folder that exists but holds no opener, so the address
    // itself is acceptable and only the lookup fails.
    fs::remove(bin / "xdg-open");
    ScopedEnv path("PATH", bin.c_str());
    EXPECT_FALSE(opener.OpenURL("https://example.org"));
}

// ---- local notifications ---------------------------------------------------------------------------

constexpr int64_t kDay = 86400;

// The clock reads nowMillis through this at each call, so a test moves time forward by changing
// the field, and objects that were given the clock see the new time. The fixture must outlive
// them.
struct NotificationFixture : ::testing::Test {
    int64_t nowMillis = 1'700'000'000'000;
    UnixMillisClock clock = [this] { return nowMillis; };

    // Fills the fields that the restart test reads back later, so that each of them is seen to
    // survive the file.
    static LocalNotificationRequest Reminder(int64_t delaySeconds, std::string text) {
        LocalNotificationRequest request;
        request.delaySeconds = delaySeconds;
        request.text = std::move(text);
        request.largeIcon = "large_icon";
        request.requestCode = 3;
        request.sound = false;
        return request;
    }
};

TEST_F(NotificationFixture, PendingListsUndueRemindersEarliestFirstAndCancelRemovesThem) {
    MemoryLocalNotifications list(clock);
    const int32_t late = list.Schedule(Reminder(7 * kDay, "week"));
    const int32_t soon = list.Schedule(Reminder(2 * kDay, "two days"));
    const int32_t never = list.Schedule(Reminder(4 * kDay, "four days"));
    EXPECT_GT(late, 0);
    EXPECT_NE(late, soon);

    auto pending = list.Pending();
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_EQ(pending[0].id, soon);
    // Delays are in seconds and due times in milliseconds: two days are 172,800 seconds, so the
    // reminder is due 172,800,000 ms from now.
    EXPECT_EQ(pending[0].fireAtUnixMillis, nowMillis + 2 * kDay * 1000);
    EXPECT_EQ(pending[2].request.text, "week");

    EXPECT_TRUE(list.Cancel(never));
    // Cancelling tells whether something was removed, so the second call for the same id answers
    // false.
    EXPECT_FALSE(list.Cancel(never));
    nowMillis += 3 * kDay * 1000;  // the first one is due now: the phone showed it
    pending = list.Pending();
    // After three days the two-day reminder is due and the four-day one was cancelled, which
    // leaves only the one for the week.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, late);

    list.CancelAll();
    EXPECT_TRUE(list.Pending().empty());
    EXPECT_GT(list.Schedule(Reminder(kDay, "again")), late);  // ids are not reused
}

TEST_F(NotificationFixture, ThePersistedListSurvivesARestartWithEveryField) {
    auto folder = std::make_shared<MemoryDataFolder>();
    int32_t kept = 0;
    {
        // The block ends this object before the next one is made from the same folder, so whatever
        // the second one knows must have come from the file.
        PersistedLocalNotifications notifications(folder, clock);
        kept = notifications.Schedule(Reminder(2 * kDay, "Can you pass?"));
        const int32_t dropped = notifications.Schedule(Reminder(30 * kDay, "month"));
        EXPECT_TRUE(notifications.Cancel(dropped));
    }
    ASSERT_TRUE(folder->Exists(PersistedLocalNotifications::kDefaultFileName));

    PersistedLocalNotifications restarted(folder, clock);
    const auto pending = restarted.Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, kept);
    EXPECT_EQ(pending[0].request.text, "Can you pass?");
    EXPECT_EQ(pending[0].request.largeIcon, "large_icon");
    EXPECT_EQ(pending[0].request.requestCode, 3);
    EXPECT_FALSE(pending[0].request.sound);
    // The dropped reminder had the id kept + 1 and is no longer in the list, so the next id cannot
    // be worked out from the reminders that remain. It has to be remembered in the file, or a new
    // reminder could get an id already given out.
    EXPECT_EQ(restarted.Schedule(Reminder(kDay, "new")), kept + 2);  // the cancelled id stays used
}

TEST_F(NotificationFixture, ABrokenFileStartsEmptyAndAFailedSaveKeepsTheListInMemory) {
    auto folder = std::make_shared<MemoryDataFolder>();
    // Well-formed JSON whose id is a string where a number belongs, so it is the content that is
    // rejected and not the syntax.
    folder->Write(PersistedLocalNotifications::kDefaultFileName, "{\"scheduled\": [{\"id\": \"one\"}]}");
    PersistedLocalNotifications notifications(folder, clock);
    EXPECT_TRUE(notifications.Pending().empty());

    folder->failWrites = true;
    // The failed write does not undo the scheduling: the caller still gets a usable id, and the
    // reminder stays pending for as long as this object lives.
    EXPECT_GT(notifications.Schedule(Reminder(kDay, "kept")), 0);
    EXPECT_EQ(notifications.Pending().size(), 1u);
}

// ---- the services system ---------------------------------------------------------------------------

TEST(ServicesSystem, ANewWorldGetsDoublesThatTouchNothingOutside) {
    World world;
    auto& services = world.System<Services>();
    EXPECT_EQ(&Services::Get(), &services);
    EXPECT_NE(dynamic_cast<MemoryDataFolder*>(&services.dataFolder()), nullptr);
    EXPECT_TRUE(services.reachability().IsReachable());
    EXPECT_TRUE(services.urlOpener().OpenURL("https://example.org"));
    // The cast to a reference throws if the service is not the recording double, so a wrong type
    // fails the test here.
    EXPECT_EQ(dynamic_cast<RecordingUrlOpener&>(services.urlOpener()).opened.size(), 1u);
    EXPECT_TRUE(services.share().Share("text"));
    EXPECT_EQ(dynamic_cast<RecordingClipboardShare&>(services.share()).shared, std::vector<std::string>{"text"});

    // The clock is replaced after the services were made, and the reminder still comes out at 5000
    // + 10 * 1000 = 15000. The notifications therefore follow the world's clock instead of keeping
    // the one they started with.
    world.SetWallClock(std::make_unique<FixedWallClock>(5000));
    services.notifications().Schedule({.delaySeconds = 10});
    EXPECT_EQ(services.notifications().Pending().at(0).fireAtUnixMillis, 15000);
}

TEST(ServicesSystem, SystemServicesShareAndRememberRemindersInTheDataFolder) {
    std::string pattern = (fs::temp_directory_path() / "zonko-services-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    {
        // This world ends with the block, so the second one can learn of the reminder only from
        // the folder on disk.
        World world;
        world.SetWallClock(std::make_unique<FixedWallClock>(0));
        auto& services = world.System<Services>();
        services.UseSystemServices(std::make_shared<FileDataFolder>(root), false, false);
        EXPECT_FALSE(services.reachability().IsReachable());
        EXPECT_TRUE(services.share().Share("Beat me #Kim"));
        services.notifications().Schedule({.delaySeconds = 60, .text = "come back"});
        EXPECT_EQ(services.dataFolder().Read("shared.txt"), "Beat me #Kim\n");
    }
    World world;
    // Time stands at 0 again, so the reminder due at 60 seconds is still pending when the second
    // world reads it.
    world.SetWallClock(std::make_unique<FixedWallClock>(0));
    auto& services = world.System<Services>();
    services.UseSystemServices(std::make_shared<FileDataFolder>(root), std::nullopt, false);
    ASSERT_EQ(services.notifications().Pending().size(), 1u);
    EXPECT_EQ(services.notifications().Pending()[0].request.text, "come back");
    fs::remove_all(root);
}

}  // namespace

// ---- reminders delivered by the user's systemd -----------------------------------------------------

namespace {

// Puts a scheduler on top of an in-memory list and a runner that records commands instead of
// running them. The scheduler owns both; runner and list are plain pointers taken before the move,
// valid only while the scheduler lives. Tests use them to see what was asked of systemd and what
// the list holds.
struct SystemdReminders : NotificationFixture {
    SystemdReminders() {
        auto recording = std::make_unique<RecordingCommandRunner>();
        runner = recording.get();
        auto memory = std::make_unique<MemoryLocalNotifications>(clock);
        list = memory.get();
        scheduler = std::make_unique<SystemdUserNotifications>(std::move(memory), std::move(recording), "zonko-test-");
    }
    RecordingCommandRunner* runner = nullptr;
    MemoryLocalNotifications* list = nullptr;
    std::unique_ptr<SystemdUserNotifications> scheduler;
};

}  // namespace

TEST_F(SystemdReminders, EachReminderIsATransientTimerThatShowsADesktopNotification) {
    const std::string teaser = "61 seconds – YES or NO? $(rm -rf ~); `id` 'quoted' \"too\"";
    const int32_t id = scheduler->Schedule(Reminder(2 * kDay, teaser));
    ASSERT_EQ(id, 1);
    ASSERT_EQ(runner->ran.size(), 1u);
    // The unit name is the prefix plus the id, and two days become 172800 seconds. The "--" ends
    // the options of systemd-run, so what follows belongs to notify-send.
    EXPECT_EQ(runner->ran[0], (std::vector<std::string>{
                                  "systemd-run", "--user", "--quiet", "--collect", "--unit=zonko-test-1",
                                  "--on-active=172800s", "--timer-property=AccuracySec=1min",
                                  "--description=Zonko Test reminder", "--", "notify-send", "--app-name=Zonko Test",
                                  "Zonko Test", teaser}))
        << "the teaser is one argument of its own, never read by a shell";
    EXPECT_EQ(scheduler->Pending().size(), 1u);
}

TEST_F(SystemdReminders, CancellingStopsTheTimersThroughSystemd) {
    const int32_t id = scheduler->Schedule(Reminder(kDay, "a"));
    scheduler->Schedule(Reminder(kDay, "b"));
    // Forgets the two commands that made the timers, so that only the stop commands are compared
    // below.
    runner->ran.clear();
    EXPECT_TRUE(scheduler->Cancel(id));
    EXPECT_FALSE(scheduler->Cancel(id)) << "a reminder no longer pending is not stopped again";
    scheduler->CancelAll();
    // Cancelling one reminder names its timer, while cancelling all uses one pattern over the
    // prefix. The second Cancel of the same id adds no command.
    EXPECT_EQ(runner->ran, (std::vector<std::vector<std::string>>{
                               {"systemctl", "--user", "stop", "zonko-test-1.timer"},
                               {"systemctl", "--user", "stop", "zonko-test-*.timer"}}));
    EXPECT_TRUE(list->all().empty());
}

TEST_F(SystemdReminders, AReminderSystemdRefusesStaysInTheList) {
    // Stands for systemd-run turning the timer down. The id is given out all the same, and the
    // reminder can still be found as pending.
    runner->exitCode = 1;
    EXPECT_EQ(scheduler->Schedule(Reminder(kDay, "a")), 1);
    EXPECT_EQ(scheduler->Pending().size(), 1u);
}

TEST(SystemdSchedulerCheck, WithoutAUserSystemdTheReminderStaysInTheListAndTheReasonIsNamed) {
    ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
    EXPECT_EQ(SystemdUserNotifications::MissingScheduler(), "XDG_RUNTIME_DIR is not set");
    // This folder exists but has no systemd socket in it, which gives the other reason. The guards
    // undo themselves in reverse order: this one returns the variable to unset, then the first
    // brings back the original value. The temporary path may end with this line, as the guard uses
    // the value only in its constructor.
    ScopedEnv empty("XDG_RUNTIME_DIR", fs::temp_directory_path().c_str());
    EXPECT_EQ(SystemdUserNotifications::MissingScheduler(), "no user systemd is running");
}

TEST(SpawnCommandRunner, TheArgumentsReachTheProgramOneByOneAndItsExitStatusComesBack) {
    SpawnCommandRunner runner;
    // After "sh -c" and the script, the next argument becomes $0 and the one after it $1, which is
    // why "sh" appears twice. The script exits with 0 only if $1 arrived unchanged.
    EXPECT_EQ(runner.Run({"sh", "-c", "test \"$1\" = 'a b;$(x)'", "sh", "a b;$(x)"}), 0);
    EXPECT_EQ(runner.Run({"sh", "-c", "exit 3"}), 3);
    // A program that cannot be found gives -1, which no exit status can be, so it is not mistaken
    // for a program that ran and failed.
    EXPECT_EQ(runner.Run({"zonko-no-such-program"}), -1);
}

// Once for real: a reminder handed to this desktop's user systemd, seen there as an active timer, then
// cancelled through it. Only where the desktop has one.
TEST(SystemdRemindersForReal, AScheduledReminderIsAnActiveTimerUntilCancelled) {
    if (const std::string missing = SystemdUserNotifications::MissingScheduler(); !missing.empty())
        GTEST_SKIP() << "no user systemd to deliver reminders with: " << missing;
    // The process id keeps runs at the same time apart. CancelAll stops timers by this prefix, so
    // it does not reach those of another run or of the game.
    const std::string prefix = "zonko-test-" + std::to_string(::getpid()) + "-";
    SpawnCommandRunner check;
    SystemdUserNotifications scheduler(std::make_unique<MemoryLocalNotifications>([] { return int64_t{0}; }),
                                       std::make_unique<SpawnCommandRunner>(), prefix);
    // An hour is long enough that the timer does not fire while the test is looking at it.
    const int32_t id = scheduler.Schedule({.delaySeconds = 3600, .text = "Zonko Test checks its reminders"});
    const std::string timer = prefix + std::to_string(id) + ".timer";
    // EXPECT lets the test go on when this fails, so CancelAll still runs and takes the timer
    // away.
    EXPECT_EQ(check.Run({"systemctl", "--user", "is-active", "--quiet", timer}), 0);
    scheduler.CancelAll();
    EXPECT_NE(check.Run({"systemctl", "--user", "is-active", "--quiet", timer}), 0);
}

// The app's choice, end to end: a desktop whose runtime folder has a user systemd socket and whose PATH
// has systemd-run and notify-send gets its reminders handed over (here to stand-ins that note their
// arguments, one per line); the list in the data folder is kept all the same.
TEST(DesktopReminders, WithAUserSystemdEachReminderIsHandedOverAsItsOwnArguments) {
    std::string pattern = (fs::temp_directory_path() / "zonko-systemd-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    fs::create_directories(root / "runtime/systemd");
    // An ordinary empty file is enough here: the choice of scheduler looks for the socket's path
    // and does not need a live systemd behind it.
    std::ofstream(root / "runtime/systemd/private").close();
    fs::create_directories(root / "bin");
    const fs::path noted = root / "noted.txt";
    for (const char* program : {"systemd-run", "systemctl", "notify-send"}) {
        std::ofstream script(root / "bin" / program);
        script << "#!/bin/sh\necho \"== $(basename \"$0\")\" >> \"" << noted.string() << "\"\n"
               << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"" << noted.string() << "\"\n";
        script.close();
        fs::permissions(root / "bin" / program, fs::perms::owner_all);
    }
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", (root / "runtime").c_str());
        ScopedEnv path("PATH", ((root / "bin").string() + ":/usr/bin:/bin").c_str());
        auto folder = std::make_shared<FileDataFolder>(root / "data");
        auto reminders = MakeDesktopNotifications(folder, [] { return int64_t{0}; });
        ASSERT_NE(dynamic_cast<SystemdUserNotifications*>(reminders.get()), nullptr);
        reminders->Schedule({.delaySeconds = 60, .text = "come back; $(touch pwned)"});
        EXPECT_TRUE(folder->Read("notifications.json").has_value());
    }
    std::ifstream in(noted);
    const std::string lines(std::istreambuf_iterator<char>(in), {});
    // The line breaks in the searched texts matter: each argument was noted on its own line, so a
    // match shows that neighbouring arguments arrived separately and in this order.
    EXPECT_NE(lines.find("== systemd-run\n--user\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("--unit=zonko-reminder-1\n--on-active=60s\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("notify-send\n--app-name=Zonko Test\nZonko Test\ncome back; $(touch pwned)\n"), std::string::npos)
        << lines;
    EXPECT_FALSE(fs::exists("pwned"));
    fs::remove_all(root);
}
