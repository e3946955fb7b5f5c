// A real room service for the browser test: the desktop build's zonko-rooms on a free loopback port,
// its scores in a file of its own folder, stopped (and its folder removed) by stop(); and desktop
// players who play there.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

const kStartSeconds = 10;
const kPlaySeconds = 90;  // the longest a desktop player's script may run
const kContent = fileURLToPath(new URL("../fixtures/content", import.meta.url));

// Resolves to {url, stop, folder} once the service says where it listens ("listening on ws://127.0.0.1:PORT").
export function startRoomService(binary) {
  const folder = mkdtempSync(join(tmpdir(), "zonko-rooms-"));
  const child = spawn(binary, ["--listen", "127.0.0.1:0", "--scores", join(folder, "scores.sqlite")],
    { stdio: ["ignore", "ignore", "pipe"] });
  let said = "";
  const stop = async () => {
    if (child.exitCode === null && child.signalCode === null) {
      const exited = new Promise((done) => child.once("exit", done));
      child.kill("SIGTERM");
      await exited;
    }
    rmSync(folder, { recursive: true, force: true });
  };
  return new Promise((done, fail) => {
    const timer = setTimeout(() => { stop(); fail(new Error(`zonko-rooms did not start in ${kStartSeconds} s: ${said}`)); }, kStartSeconds * 1000);
    child.once("error", (error) => { clearTimeout(timer); stop(); fail(new Error(`${binary}: ${error.message}`)); });
    const failed = (code) => { clearTimeout(timer); fail(new Error(`zonko-rooms exited (${code}): ${said}`)); };
    child.once("exit", failed);
    let started = false;
    child.stderr.on("data", (chunk) => {
      said = (said + chunk).slice(-2000);
      const listening = !started && /listening on (ws:\/\/127\.0\.0\.1:\d+)/.exec(said);
      if (!listening) return;
      started = true;
      clearTimeout(timer);
      child.off("exit", failed);
      done({ url: listening[1], stop, folder });
    });
  });
}

// A desktop player: the headless game `zonko` plays `script` as `name` on the service, its data in the
// service's folder (and the content of `contentDir`, when given). Resolves, once the script has run to
// its end, to every dump it printed; fails with the game's last words when the script fails, or when
// it is still playing after kPlaySeconds (it is killed then).
export function playAs(zonko, service, name, script, contentDir = null) {
  const content = contentDir ? ["--content-dir", contentDir] : [];
  const child = spawn(zonko, ["--headless", "--game", ...content, "--data-dir", join(service.folder, name),
    "--service", service.url, "--script", "-"], { stdio: ["pipe", "pipe", "pipe"] });
  let said = "", printed = "";
  child.stderr.on("data", (chunk) => { said = (said + chunk).slice(-2000); });
  child.stdout.on("data", (chunk) => { printed += chunk; });
  child.stdin.end(script);
  return new Promise((done, fail) => {
    const timer = setTimeout(() => child.kill("SIGKILL"), kPlaySeconds * 1000);
    child.once("error", (error) => { clearTimeout(timer); fail(error); });
    child.once("exit", (code) => {
      clearTimeout(timer);
      if (code !== 0) return fail(new Error(`${name}'s game exited (${code}): ${said}`));
      done(printed.split("\n").filter((line) => line.startsWith("{")).map((line) => JSON.parse(line)));
    });
  });
}

// A desktop player clears the first level of the test-sized content with `score` and posts it to the
// service.
export async function clearLevelAs(zonko, service, name, score) {
  const script = ["set player.currentQuestion 9", `set player.Score ${score}`, `set player.playerName ${JSON.stringify(name)}`,
    "wait 2.1", "button Regular", "wait 0.6", "answer correct", "wait 2.1", "settle", ""].join("\n");
  await playAs(zonko, service, name, script, kContent);
}
