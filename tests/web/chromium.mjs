// Headless Chromium driven through its DevTools protocol over a pipe (no port, no extra packages):
// start it, open one page, send commands and wait for events.
import { spawn } from "node:child_process";
import { accessSync, constants, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { delimiter, join } from "node:path";

// The browser: $ZONKO_CHROMIUM, else chromium (or chromium-browser) on PATH.
export function findChromium() {
  if (process.env.ZONKO_CHROMIUM) return process.env.ZONKO_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = join(dir, name);
      try { accessSync(candidate, constants.X_OK); return candidate; } catch { /* not here */ }
    }
  }
  throw new Error("chromium is not installed: scripts/web test installs Debian's chromium, or set ZONKO_CHROMIUM");
}

export class Browser {
  // Starts Chromium with a fresh profile, sized like a laptop's window.
  static async launch({ width = 1280, height = 720 } = {}) {
    const profile = mkdtempSync(join(tmpdir(), "zonko-chromium-"));
    const flags = [
      "--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`, "--remote-debugging-pipe",
      `--window-size=${width},${height}`, "--autoplay-policy=user-gesture-required", "about:blank",
    ];
    // Chromium will not start as root with its sandbox; the project's users are not root.
    if (process.getuid?.() === 0) flags.unshift("--no-sandbox");
    const child = spawn(findChromium(), flags, { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
    const browser = new Browser(child, profile);
    const { targetInfos } = await browser.send("Target.getTargets");
    const page = targetInfos.find((target) => target.type === "page");
    const { sessionId } = await browser.send("Target.attachToTarget", { targetId: page.targetId, flatten: true });
    browser.session = sessionId;
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.errors = "";
    let buffered = "";
    child.stderr.on("data", (chunk) => { this.errors = (this.errors + chunk).slice(-4000); });
    child.stdio[4].on("data", (chunk) => {
      buffered += chunk;
      let end;
      while ((end = buffered.indexOf("\0")) >= 0) {
        this.receive(JSON.parse(buffered.slice(0, end)));
        buffered = buffered.slice(end + 1);
      }
    });
    child.on("exit", () => {
      for (const { fail } of this.pending.values()) fail(new Error(`chromium exited: ${this.errors}`));
      this.pending.clear();
    });
  }

  receive(message) {
    if (message.id && this.pending.has(message.id)) {
      const { done, fail, method } = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) fail(new Error(`${method}: ${message.error.message}`));
      else done(message.result);
      return;
    }
    for (const listener of [...this.listeners]) listener(message);
  }

  // Another page of the same browser (the same profile and storage), driven like the first: send, on
  // and evaluate reach that page alone.
  async openPage() {
    // A window of its own: a background tab would be hidden, and get no animation frames.
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank", newWindow: true }, null);
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true }, null);
    const page = Object.create(this);
    page.session = sessionId;
    return page;
  }

  // A command to the browser (no session) or to the page.
  send(method, params = {}, session = this.session) {
    const id = this.nextId++;
    const message = { id, method, params, ...(session ? { sessionId: session } : {}) };
    return new Promise((done, fail) => {
      this.pending.set(id, { done, fail, method });
      this.child.stdio[3].write(JSON.stringify(message) + "\0");
    });
  }

  // Calls `listener(params)` for every event `method` of the page; returns the unsubscribe function.
  on(method, listener) {
    const wrapped = (message) => { if (message.method === method && message.sessionId === this.session) listener(message.params); };
    this.listeners.push(wrapped);
    return () => { const at = this.listeners.indexOf(wrapped); if (at >= 0) this.listeners.splice(at, 1); };
  }

  // The value of a JavaScript expression in the page (awaited when it is a promise).
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(`in the page: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }

  async close() {
    try { await Promise.race([this.send("Browser.close", {}, null), new Promise((done) => setTimeout(done, 2000))]); } catch { /* gone */ }
    if (this.child.exitCode === null) {
      const exited = new Promise((done) => this.child.once("exit", done));
      this.child.kill();
      await exited;
    }
    // Chromium's helper processes may still write to the profile for a moment after the browser exits.
    for (let attempt = 0; ; ++attempt) {
      try { rmSync(this.profile, { recursive: true, force: true }); return; } catch (error) {
        if (attempt === 20) throw error;
        await new Promise((done) => setTimeout(done, 100));
      }
    }
  }
}
