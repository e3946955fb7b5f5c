// The game in headless Chromium, played as a player would:
//   node tests/web/browser-test.mjs BUILD_DIR --desktop DESKTOP_BUILD_DIR [--figures]
//
// The page loads to the main menu, "Take the Test" is clicked at its canvas position, one question is
// answered right (with a finger, then a finger on the card that says why it was a trick) and one wrong
// (with the mouse), the fail screen appears, the page is
// reloaded and the progress is still there. A damaged save is kept aside as on the desktop, and a page
// whose storage is disabled or full plays on and says once that progress cannot be saved. Every step's
// screenshot goes to BUILD_DIR/web-test/ and is checked for a drawn frame; the state is read through the
// page's zonkoDump(), the headless driver's dump.
//
// Every page is opened with the address of a real room service the test starts (the desktop build's
// zonko-rooms, on a free loopback port): two pages meet in a room through the game's own room client
// (the page's zonkoNet) and relay events to each other, and Scores shows that service's leaderboard
// with the score a desktop player (the desktop build's headless zonko) posted there. A page and a
// desktop player then search for a random match there, meet and play it to its result, tapped on the
// page's canvas and read from both dumps. A page whose address names no ws:// or wss:// service says so
// and plays on without one.
//
// --figures prints the load time to the main menu, the median frame time over 300 frames on a question
// screen and the compressed size of what the page downloads, instead of testing.
import { mkdirSync, writeFileSync } from "node:fs";
import { createServer as createTcpServer } from "node:net";
import { join, resolve } from "node:path";
import { Browser } from "./chromium.mjs";
import { clearLevelAs, playAs, startRoomService } from "./room-service.mjs";
import { fileFor, serve } from "./serve.mjs";

const kWidth = 1280, kHeight = 720;            // the page's viewport, CSS pixels
const kCanvasWidth = 2560, kCanvasHeight = 1440;  // the game's canvas units
const kSaveKey = "zonko/gameData.oll";
const kStepSeconds = 20;                        // the longest any step may take

const [buildDir = "build-web", ...flags] = process.argv.slice(2);
const desktopDir = flags.includes("--desktop") ? flags[flags.indexOf("--desktop") + 1] : "build";
const shotsDir = join(resolve(buildDir), "web-test");
let failures = 0;

function check(condition, message) {
  if (condition) { console.log(`  ok: ${message}`); return; }
  console.log(`  FAILED: ${message}`);
  failures += 1;
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

class Game {
  constructor(browser, url) {
    this.browser = browser;
    this.url = url;
    this.console = [];
    browser.on("Runtime.consoleAPICalled", (p) => this.console.push(p.args.map((a) => a.value ?? a.description).join(" ")));
    browser.on("Runtime.exceptionThrown", (p) => this.console.push(`exception: ${p.exceptionDetails.exception?.description}`));
  }

  async start() {
    await this.browser.send("Runtime.enable");
    await this.browser.send("Page.enable");
    await this.browser.send("Emulation.setDeviceMetricsOverride", { width: kWidth, height: kHeight, deviceScaleFactor: 1, mobile: false });
    await this.browser.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 2 });
  }

  dump() { return this.browser.evaluate("typeof zonkoDump === 'function' && Module.calledRun ? zonkoDump() : null"); }

  // Polls the dump until `test(dump)` holds; the dump then, or an error naming `what`.
  async waitFor(what, test) {
    const deadline = Date.now() + kStepSeconds * 1000;
    let last = null;
    while (Date.now() < deadline) {
      last = await this.dump().catch(() => null);
      if (last && test(last)) return last;
      await sleep(50);
    }
    throw new Error(`timed out waiting for ${what}; screen ${last?.screen}; console: ${this.console.slice(-5).join(" | ")}`);
  }

  // Polls a JavaScript expression of the page until it is true; false when it never is.
  async waitForPage(what, expression) {
    const deadline = Date.now() + kStepSeconds * 1000;
    while (Date.now() < deadline) {
      if (await this.browser.evaluate(expression).catch(() => false)) return true;
      await sleep(50);
    }
    console.log(`  (timed out waiting for ${what})`);
    return false;
  }

  // Runs a command of the page's room client; 1 when the service took it.
  net(command) { return this.browser.evaluate(`zonkoNet(${JSON.stringify(command)})`); }

  // Waits until the room client has heard `callback` (and `test` holds for it); that callback's entry.
  async heard(callback, test = () => true) {
    const d = await this.waitFor(callback, (s) => s.roomClient?.heard.some((h) => h.callback === callback && test(h)));
    return d.roomClient.heard.find((h) => h.callback === callback && test(h));
  }

  async load(reload = false) {
    this.console = [];
    if (reload) await this.browser.send("Page.reload", { ignoreCache: false });
    else await this.browser.send("Page.navigate", { url: this.url });
    return this.waitFor("the main menu", (d) => d.screen === "MainMenu" && d.frame > 2);
  }

  // Where canvas point (x, y) is on the page: the canvas is letterboxed into the viewport.
  static pagePoint(x, y) {
    const scale = Math.min(kWidth / kCanvasWidth, kHeight / kCanvasHeight);
    const left = Math.floor((kWidth - kCanvasWidth * scale) / 2), top = Math.floor((kHeight - kCanvasHeight * scale) / 2);
    return { x: left + x * scale, y: top + (kCanvasHeight - y) * scale };
  }

  // The tappable at `path`, once it is reachable, interactable and still (buttons slide in).
  async tappable(path) {
    let previous = null;
    const d = await this.waitFor(`${path} to take taps`, (s) => {
      const t = s.tappables.find((c) => c.path === path && c.reachable && c.interactable);
      const still = t && previous && t.x === previous.x && t.y === previous.y;
      previous = t;
      return still;
    });
    return d.tappables.find((t) => t.path === path);
  }

  async mouse(types, path) {
    const target = await this.tappable(path);
    const at = Game.pagePoint(target.x, target.y);
    for (const type of types)
      await this.browser.send("Input.dispatchMouseEvent", { type, ...at, button: "left", buttons: type === "mousePressed" ? 1 : 0, clickCount: 1 });
  }

  click(path) { return this.mouse(["mouseMoved", "mousePressed", "mouseReleased"], path); }
  press(path) { return this.mouse(["mouseMoved", "mousePressed"], path); }
  release(path) { return this.mouse(["mouseReleased"], path); }

  async touch(path) { await this.fingerOn(await this.tappable(path)); }

  // A finger on the tappable at `path` where it is now, moving or not; false when it takes no taps.
  async touchNow(path) {
    const target = (await this.dump())?.tappables.find((t) => t.path === path && t.reachable && t.interactable);
    if (target) await this.fingerOn(target);
    return target !== undefined;
  }

  async fingerOn(target) {
    const at = Game.pagePoint(target.x, target.y);
    await this.browser.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ ...at, id: 1 }] });
    await this.browser.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }

  async pressKey(key, code) {
    for (const type of ["keyDown", "keyUp"]) await this.browser.send("Input.dispatchKeyEvent", { type, key, code, windowsVirtualKeyCode: 27 });
  }

  // Types `text` on the keyboard, one key at a time.
  async type(text) {
    for (const key of text) {
      await this.browser.send("Input.dispatchKeyEvent", { type: "keyDown", key, text: key });
      await this.browser.send("Input.dispatchKeyEvent", { type: "keyUp", key });
    }
  }

  // A question on screen whose options take taps: its clock has run past the moment the answers open
  // (half a second after the question shows, in the game's content).
  async question() {
    const d = await this.waitFor("a question", (s) => s.screen === "GamePlay" && s.question?.options?.length > 0 &&
      s.session?.clock > 1 && s.tappables.some((t) => t.path === s.question.options[0].path && t.reachable && t.interactable));
    return d.question;
  }

  // Saves the page as BUILD_DIR/web-test/NAME.png and checks that the canvas shows a drawn frame: many
  // colours, not just the background.
  async shot(name) {
    const { data } = await this.browser.send("Page.captureScreenshot", { format: "png" });
    writeFileSync(join(shotsDir, `${name}.png`), Buffer.from(data, "base64"));
    const colours = await this.browser.evaluate(`(() => {
      const c = document.getElementById("game");
      const pixels = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
      const seen = new Set();
      for (let y = 0; y < c.height; y += 8) for (let x = 0; x < c.width; x += 8) {
        const i = (y * c.width + x) * 4;
        seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
      }
      return seen.size;
    })()`);
    check(colours > 50, `${name}.png shows a drawn frame (${colours} colours)`);
  }
}

// Two pages of one browser meet in a room of the real service and relay events both ways; the first
// then opens Scores on the same service. A third address names no service.
async function twoPlayers(url, rooms, badUrl) {
  console.log("two pages meet in a room of the room service the page names");
  const roomUrl = rooms.url;
  await clearLevelAs(join(desktopDir, "zonko"), rooms, "Mara", 1940);
  await withGame(url, async (ada) => {
    const menu = await ada.load();
    check(menu.roomClient.address === roomUrl, `the game's settings take the page's service (${menu.roomClient.address})`);
    check(await ada.net("connect Ada") === 1, "the room client starts connecting");
    await ada.heard("OnConnectedToMaster");
    check(await ada.net("create zonko-web-test") === 1, "it asks for a room");
    await ada.heard("OnJoinedRoom");

    const bo = new Game(await ada.browser.openPage(), url);
    await bo.start();
    await bo.load();
    await bo.net("connect Bo");
    await bo.heard("OnConnectedToMaster");
    await bo.net("join zonko-web-test");
    const joined = await bo.waitFor("the room", (s) => s.roomClient.room?.players.length === 2);
    check(joined.roomClient.room.name === "zonko-web-test", `the second page joins the room (${joined.roomClient.room.players.map((p) => p.nickName).join(", ")})`);
    const entered = await ada.heard("OnPlayerEnteredRoom");
    check(entered.player.nickName === "Bo", "the first page hears the second enter");

    const adaActor = (await ada.dump()).roomClient.room.localActor;
    await ada.net("raise 7 Dear Bo, the monkey says hi");
    const event = await bo.heard("OnEvent", (h) => h.code === 7);
    check(event.payload === "Dear Bo, the monkey says hi" && event.sender === adaActor,
      `an event goes from one page to the other, sent by actor ${event.sender}`);
    await bo.net("raise 8 Hello back");
    const back = await ada.heard("OnEvent", (h) => h.code === 8);
    check(back.payload === "Hello back", "and one comes back");
    check(!(await ada.dump()).roomClient.heard.some((h) => h.callback === "OnEvent" && h.code === 7), "no event comes back to its sender");
    await bo.net("disconnect");
    const left = await ada.heard("OnPlayerLeftRoom");
    check(left.player.nickName === "Bo", "the first page hears the second leave");

    // The room client is the two-player mode's: its connection opened the two-player menu. A reload
    // starts afresh on the main menu.
    const heardBefore = [...ada.console];
    await ada.load(true);
    await ada.click(menu.tappables.find((t) => t.label === "Scores").path);
    const board = await ada.waitFor("the leaderboard", (s) => s.leaderboard && s.leaderboard.state !== "Loading");
    const mara = board.leaderboard.top?.find((line) => line.nickname === "Mara");
    check(board.leaderboard.state === "Ready" && mara?.rank === 1,
      `Scores shows the service's leaderboard, with the desktop player's score (${JSON.stringify(board.leaderboard.top)})`);
    await ada.shot("scores");
    const identity = JSON.parse(await ada.browser.evaluate(`localStorage.getItem("zonko/games-identity.json")`) || "{}");
    check(/^[0-9a-f]{64}$/.test(identity.secret || ""), "the player's identity is kept in the page's storage");
    const told = [...heardBefore, ...ada.console, ...bo.console].filter((line) => line.includes(identity.secret)).length;
    check(told === 0, "its secret is never logged");

    await bo.browser.send("Page.navigate", { url: badUrl });
    const alone = await bo.waitFor("the main menu", (d) => d.screen === "MainMenu" && d.frame > 2);
    const notice = await bo.browser.evaluate(`document.getElementById("notice").textContent`);
    check(/names no ws:\/\/ or wss:\/\/ service/.test(notice) && alone.roomClient.address === "",
      `a page naming no ws:// or wss:// service says so ("${notice}")`);
    await bo.shot("no-service");
    const scores = alone.tappables.find((t) => t.label === "Scores");
    check(scores && !scores.interactable, "and Scores is off there");
    await bo.net("connect");
    const failed = await bo.heard("OnConnectFailed");
    check(failed.cause === 1049, `two-player hears the service is unreachable (${failed.cause})`);

    // A service that takes the connection and never answers is given up after the connect time-out.
    await withSilentPort(async (port) => {
      await bo.browser.send("Page.navigate", { url: `${url.split("?")[0]}?service=ws://127.0.0.1:${port}` });
      await bo.waitFor("the game to start", (d) => d.frame > 0 && d.roomClient);
      await bo.net("connect");
      const gaveUp = await bo.heard("OnConnectFailed");
      check(gaveUp.cause === 1041, `a service that never answers times out (${gaveUp.cause})`);
    });

    // What a page may name: a ws:// or wss:// host and port (closed loopback ports here), nothing else.
    for (const [given, taken] of [["wss://127.0.0.1:1", "wss://127.0.0.1:1"], ["ws://[::1]:1", "ws://[::1]:1"],
      ["ws://user@127.0.0.1:1", ""], ["wss://127.0.0.1:1/rooms", ""], ["ws://127.0.0.1", ""], ["file:///etc/passwd", ""]]) {
      await bo.browser.send("Page.navigate", { url: `${url.split("?")[0]}?service=${encodeURIComponent(given)}` });
      const started = await bo.waitFor("the game to start", (d) => d.frame > 0 && d.roomClient);
      check(started.roomClient.address === taken, `the page's ${given} -> "${started.roomClient.address}"`);
    }
  });
}

const kOpponentCard = "Base/MultiplayerGamePanel/Search/Cards/OpponentName";
const kResultScreens = ["MultiplayerWin", "MultiplayerLose", "MultiplayerDrawn"];

// The desktop player's side of a random match against `opponent`: it searches (and so joins the room
// the page waits in), dumps once the opponent's card names the page's player, answers the first four
// questions wrong, leaves the fifth to the match clock and dumps its result.
function desktopMatchScript(name, opponent) {
  const lines = [`set player.playerName "${name}"`, "wait 2.1", "button Multiplayer",
    "await 10 multiplayer.status ConnectedToLobby", "button RandomPlay",
    `await 20 objects.${kOpponentCard}.text ${opponent}`, "dump", "await 20 multiplayer.phase InSession"];
  for (let finished = 1; finished <= 4; ++finished)
    lines.push("await 10 status InSession", "wait 1.5", "answer wrong", `await 10 multiplayer.finished ${finished}`);
  lines.push("await 60 screen MultiplayerLose", "wait 1", "dump", "");
  return lines.join("\n");
}

// The match's question after `finished` ones, once it is on screen.
function matchQuestion(game, finished) {
  return game.waitFor(`question ${finished + 1} of the match`, (s) => s.status === "InSession" &&
    s.multiplayer?.finished === finished && s.question?.options?.length > 0);
}

// Answers the match's question after `finished` ones as a player who knows the trick: the right
// option, or the pictures in the order of their steps once every one takes taps. A finger that came
// before the input opened (a shuffle can take seconds), or missed a moving picture, tries again. The
// question's pattern.
async function answerRight(game, finished) {
  const shown = await matchQuestion(game, finished);
  const deadline = Date.now() + kStepSeconds * 1000;
  while (Date.now() < deadline) {
    await sleep(700);
    const now = await game.dump();
    if (now.status !== "InSession" || now.multiplayer.finished > finished) return shown.question.pattern;
    const options = now.question?.options ?? [];
    const takesTaps = (o) => now.tappables.some((t) => t.path === o.path && t.reachable && t.interactable);
    const stepped = options.filter((o) => o.steps.length > 0).sort((a, b) => a.steps[0].number - b.steps[0].number);
    const taps = stepped.length > 0 ? (stepped.every(takesTaps) ? stepped : []) : options.filter((o) => o.correct && takesTaps(o)).slice(0, 1);
    for (const option of taps) {
      await game.touchNow(option.path);
      await sleep(150);
    }
  }
  throw new Error(`question ${finished + 1} of the match (${shown.question.pattern}) took none of the taps`);
}

// A page and a desktop player search for a random match on the same service: they meet, each with the
// other's name on the opponent card, play the five questions, and the page's player (who knows every
// trick, though a timed catch may miss) wins what the desktop player (every answer wrong) loses.
async function randomMatch(url, rooms) {
  console.log("a random match between the page and a desktop player on that service");
  await withGame(url, async (page) => {
    const menu = await page.load();
    await page.touch("Base/MainMenu/Buttons/TwoPlayer");
    const isField = (t) => t.kind === "InputField" && t.path.startsWith("Base/Login/");
    const login = await page.waitFor("the nickname screen", (s) => s.tappables.some(isField));
    await page.touch(login.tappables.find(isField).path);
    await page.type("Wren");
    await page.touch("Base/Login/Card/Continue");
    const lobby = await page.waitFor("the two-player menu", (s) => s.multiplayer?.status === "ConnectedToLobby" && s.screen === "MultiplayerMode");
    check(lobby.player.playerName === "Wren", `a nickname typed on the page opens the two-player menu (${lobby.player.playerName})`);
    await page.touch("Base/MultiplayerMode/Card/Modes/Random");
    const alone = await page.waitFor("a room to wait in", (s) => s.multiplayer?.status === "JoinedRoom");
    check(alone.multiplayer.room?.players === 1 && alone.multiplayer.room.master, "nobody else searches yet: the page opens a room and waits there");

    // The desktop player searches once the page waits: the service puts it in the page's room.
    const desktop = playAs(join(desktopDir, "zonko"), rooms, "Tobias", desktopMatchScript("Tobias", "Wren"))
      .then((dumps) => ({ dumps }), (error) => ({ error, dumps: [] }));
    const met = await page.waitFor("the opponent's card", (s) => s.objects[kOpponentCard]?.active && s.objects[kOpponentCard].text === "Tobias");
    check(met.multiplayer.opponent === "Tobias" && met.multiplayer.room?.players === 2 && !met.multiplayer.computer,
      `a desktop player joins that room: the page's opponent card names "${met.objects[kOpponentCard].text}"`);
    await page.shot("duel-1-opponent");

    await matchQuestion(page, 0);
    await sleep(700);
    await page.shot("duel-2-question");
    const patterns = [];
    for (let finished = 0; finished < 5; ++finished) patterns.push(await answerRight(page, finished));
    console.log(`  (the match's questions: ${patterns.join(", ")})`);
    const result = await page.waitFor("the match's result", (s) => kResultScreens.includes(s.screen));
    check(result.screen === "MultiplayerWin", `the right answers win the match on the page (${result.screen})`);
    await page.tappable(`Base/${result.screen}/Card/Buttons/Home`);  // the card has slid in
    const shown = await page.dump();
    await page.shot("duel-3-result");

    const { dumps, error } = await desktop;
    check(error === undefined, `the desktop player's script plays to its end${error ? `: ${error.message}` : ""}`);
    const [found, end] = dumps;
    check(found?.objects[kOpponentCard].text === "Wren" && found.multiplayer.opponent === "Wren",
      `the desktop's opponent card names the page's player (${found?.objects[kOpponentCard].text})`);
    check(found?.multiplayer.room?.name === met.multiplayer.room.name && !found.multiplayer.room.master,
      `both play in the page's room (${found?.multiplayer.room?.name})`);
    const [mine, theirs] = [shown.multiplayer.myScore, shown.multiplayer.opponentScore];
    check(end?.screen === "MultiplayerLose" && end.multiplayer.myScore === theirs && end.multiplayer.opponentScore === mine && mine > theirs,
      `the desktop player loses the same match (${mine}:${theirs} on the page, ${end?.multiplayer.myScore}:${end?.multiplayer.opponentScore} on the desktop)`);
    check(end?.player.TotalLives === found?.player.TotalLives - 1, `and pays a life for it (${found?.player.TotalLives} -> ${end?.player.TotalLives})`);
    const reward = Number(shown.objects["Base/MultiplayerWin/Card/Value/Text"]?.text);
    const paid = await page.waitFor("the reward to count up", (s) => s.player.Score === menu.player.Score + reward);
    check(reward === 10 && paid.player.WinStreak_Multiplayer === 1,
      `the page's player's main score grows by the win's reward (${menu.player.Score} -> ${paid.player.Score})`);
  });
}

// Runs `use(port)` with a loopback port that takes connections and says nothing.
async function withSilentPort(use) {
  const held = [];
  const server = createTcpServer((socket) => held.push(socket));
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  try {
    await use(server.address().port);
  } finally {
    for (const socket of held) socket.destroy();
    server.close();
  }
}

async function withGame(url, play, setUp = async () => {}) {
  const browser = await Browser.launch({ width: kWidth, height: kHeight });
  try {
    const game = new Game(browser, url);
    await game.start();
    await setUp(game);
    await play(game);
  } finally {
    await browser.close();
  }
}

async function playthrough(url) {
  console.log("a player's first minutes, and a reload");
  await withGame(url, async (game) => {
    const menu = await game.load();
    check(menu.player.currentQuestion === 0, "a new player starts at the first question");
    await game.shot("1-main-menu");

    const silent = await game.browser.evaluate("Module.zonko.sound()");
    check(silent.state === "none", "no sound before the first tap, as browsers require");
    await game.press("Base/MainMenu/Buttons/TakeTest");
    await sleep(120);
    await game.shot("1b-pressed");
    await game.release("Base/MainMenu/Buttons/TakeTest");
    const first = await game.question();
    const sound = await game.browser.evaluate("Module.zonko.sound()");
    check(sound.state === "running" && sound.voicesStarted > 0, `the first tap starts the sound (${sound.voicesStarted} voices)`);
    check(first.index === 0, `"Take the Test" opens the first question ("${first.text}")`);
    await game.shot("2-question");

    await game.touch(first.options.find((o) => o.correct).path);
    await game.tappable("Base/Feedback/Explanation");
    await game.shot("3-why-it-was-a-trick");
    await game.touch("Base/Feedback/Explanation");  // a finger anywhere on the card goes on
    const second = await game.question().then((q) => q.index === 0 ? game.waitFor("the next question", (s) => s.question?.index > 0).then((s) => s.question) : q);
    check(second.index === 1, "a finger on the right answer moves on to the next question");
    await game.shot("3-answered-right");

    await game.question();
    await game.click(second.options.find((o) => !o.correct).path);
    const failed = await game.waitFor("the fail screen", (s) => s.screen === "QuestionFailed" && s.tappables.some((t) => t.label === "Try Again"));
    check(failed.screen === "QuestionFailed", "a click on a wrong answer brings the fail screen");
    const retry = failed.tappables.find((t) => t.label === "Try Again");
    check(retry !== undefined, "the fail screen offers \"Try Again\"");
    await game.tappable(retry.path);  // the card has slid in
    await game.shot("4-fail-screen");
    const progress = failed.player;

    const back = await game.load(true);
    check(back.player.currentQuestion === progress.currentQuestion && back.player.currentQuestion > 0,
      `after a reload the player is still at question ${progress.currentQuestion} (now ${back.player.currentQuestion})`);
    check(back.player.TotalLives === progress.TotalLives, `the lives survive the reload (${back.player.TotalLives})`);
    await game.shot("5-after-reload");

    const analytics = await game.browser.evaluate(`localStorage.getItem("zonko/analytics.jsonl")`);
    const lines = (analytics || "").split("\n").filter((line) => line !== "");
    check(lines.length > 0 && lines.every((line) => typeof JSON.parse(line).name === "string"),
      `analytics are kept in storage as JSON lines (${lines.length})`);

    await game.click("Base/MainMenu/Others/Achievements");
    await game.waitFor("the medals", (s) => s.screen === "Achievements");
    await game.browser.evaluate("history.back()");
    const home = await game.waitFor("the way back", (s) => s.screen === "MainMenu");
    check(home.screen === "MainMenu", "the browser's back gesture is the back key: the medals go back to the main menu");

    await game.pressKey("Escape", "Escape");
    const asked = await game.waitFor("the quit question", (s) => s.popup?.shown);
    check(asked.popup.shown, "Escape is the back key: the main menu asks before quitting");
    await game.shot("6-back-key");

    // A phone held sideways: the canvas fits the smaller window, letterboxed.
    await game.browser.send("Emulation.setDeviceMetricsOverride", { width: 844, height: 390, deviceScaleFactor: 3, mobile: true });
    await sleep(300);
    const size = await game.browser.evaluate(`[document.getElementById("game").width, document.getElementById("game").height]`);
    check(size[0] === 844 * 3 && size[1] === 390 * 3, `the canvas draws at the phone's pixels (${size.join(" x ")})`);
    await game.shot("7-phone");

    const yes = asked.tappables.find((t) => t.label === "Yes");
    await game.browser.send("Emulation.setDeviceMetricsOverride", { width: kWidth, height: kHeight, deviceScaleFactor: 1, mobile: false });
    await game.click(yes.path);
    const ended = await game.waitForPage("the game to end", `document.getElementById("ended").classList.contains("shown")`);
    check(ended, "\"Yes\" ends the game; the page offers to play again");
    await game.shot("8-left-the-game");
  });
}

function servedFiles() {
  console.log("the server keeps to its folder");
  const root = "/srv/page";
  for (const [path, expected] of [
    ["/", "/srv/page/index.html"], ["/zonko.wasm?v=2", "/srv/page/zonko.wasm"], ["/fonts/Quicksand-Bold.ttf", "/srv/page/fonts/Quicksand-Bold.ttf"],
    ["/../etc/passwd", null], ["/%2e%2e/etc/passwd", null], ["/fonts/../../x", null], ["/a%00b", null], ["/%E0%A4%A", null],
  ]) check(fileFor(root, path) === expected, `${path} -> ${expected}`);
}

async function damagedSave(url) {
  console.log("a damaged save in storage");
  // Damaged before the game starts: a running game would save over it when the page goes.
  const damage = `localStorage.setItem(${JSON.stringify(kSaveKey)}, "{ not a save");`;
  await withGame(url, async (game) => {
    const menu = await game.load();
    check(menu.player.currentQuestion === 0, "the game starts on a new record");
    const keys = await game.browser.evaluate("Object.keys(localStorage)");
    check(keys.some((k) => k.startsWith(`${kSaveKey}.damaged-`)), `the damaged file is kept aside (${keys.join(", ")})`);
    const saved = await game.browser.evaluate(`localStorage.getItem(${JSON.stringify(kSaveKey)})`);
    check(typeof JSON.parse(saved) === "object", "a sound record replaces it");
    await game.shot("damaged-save");
  }, (game) => game.browser.send("Page.addScriptToEvaluateOnNewDocument", { source: damage }));
}

const kBrokenStorage = {
  disabled: `Object.defineProperty(window, "localStorage", { get() { throw new DOMException("storage is off", "SecurityError"); } });`,
  full: `Storage.prototype.setItem = function () { throw new DOMException("storage is full", "QuotaExceededError"); };`,
};

async function brokenStorage(url) {
  for (const [how, script] of Object.entries(kBrokenStorage)) {
    console.log(`storage ${how}`);
    await withGame(url, async (game) => {
      await game.load();
      await game.click("Base/MainMenu/Buttons/TakeTest");
      const question = await game.question();
      await game.click(question.options.find((o) => o.correct).path);
      await game.waitFor("the next question", (s) => s.question?.index > 0);
      const notice = await game.browser.evaluate(`document.getElementById("notice").textContent`);
      check(/cannot be saved/.test(notice), `the page says progress cannot be saved ("${notice}")`);
      const said = game.console.filter((line) => /storage refused/.test(line)).length;
      check(said === 1, `it says so once, though the game saved again (${said})`);
      await game.shot(`storage-${how}`);
    }, (game) => game.browser.send("Page.addScriptToEvaluateOnNewDocument", { source: script }));
  }
}

// The median of a list of numbers.
function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

async function figures(url) {
  await withGame(url, async (game) => {
    await game.browser.send("Network.enable");
    await game.browser.send("Network.setCacheDisabled", { cacheDisabled: true });
    let downloaded = 0;
    game.browser.on("Network.loadingFinished", (p) => { downloaded += p.encodedDataLength; });
    const started = Date.now();
    await game.browser.send("Page.navigate", { url });
    await game.waitFor("the first frame", (d) => d.frame > 0);
    const firstFrameMs = Date.now() - started;
    await game.waitFor("the main menu", (d) => d.screen === "MainMenu");
    const menuMs = Date.now() - started;
    await game.click("Base/MainMenu/Buttons/TakeTest");
    await game.question();
    // The game's work per frame (the world's frame and the canvas calls), and the time between the
    // browser's animation frames (which also holds the browser's own drawing of the canvas).
    await game.browser.evaluate("Module.zonko.frameTimes.length = 0");
    const intervals = await game.browser.evaluate(`new Promise((done) => {
      const stamps = [];
      const step = (t) => { stamps.push(t); if (stamps.length <= 300) requestAnimationFrame(step); else done(stamps.slice(1).map((s, i) => s - stamps[i])); };
      requestAnimationFrame(step);
    })`);
    const work = await game.browser.evaluate("Module.zonko.frameTimes.slice(-300)");
    const still = await game.dump();
    console.log(`first frame: ${firstFrameMs} ms; the main menu (after the splash): ${menuMs} ms`);
    console.log(`on a question screen (${still.screen}, question ${still.question?.index}), median over 300 frames: ` +
      `${median(work).toFixed(2)} ms of the game's work per frame; ${median(intervals).toFixed(2)} ms between animation frames`);
    console.log(`downloaded (compressed as served): ${(downloaded / 1024 / 1024).toFixed(2)} MB`);
  });
}

mkdirSync(shotsDir, { recursive: true });
const server = await serve(buildDir, 0);
const rooms = await startRoomService(join(desktopDir, "zonko-rooms"));
const page = `http://127.0.0.1:${server.address().port}/`;
// Every page plays on the service this test started, never on one it finds.
const url = `${page}?service=${encodeURIComponent(rooms.url)}`;
try {
  if (flags.includes("--figures")) {
    await figures(url);
  } else {
    servedFiles();
    await twoPlayers(url, rooms, `${page}?service=${encodeURIComponent("http://127.0.0.1:1/")}`);
    await randomMatch(url, rooms);
    await playthrough(url);
    await damagedSave(url);
    await brokenStorage(url);
  }
} catch (error) {
  console.log(`  FAILED: ${error.message}`);
  failures += 1;
} finally {
  server.close();
  await rooms.stop();
}
if (failures > 0) {
  console.log(`web: ${failures} check(s) failed; screenshots in ${shotsDir}`);
  process.exit(1);
}
if (!flags.includes("--figures")) console.log(`web: the game plays in headless Chromium; screenshots in ${shotsDir}`);
