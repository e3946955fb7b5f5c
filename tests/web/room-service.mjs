// A real room service for the browser test: the desktop build's zonko-rooms on a free loopback port,
// its scores in a file of its own folder, stopped (and its folder removed) by stop(); and desktop
// players who post their scores there.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

const kStartSeconds = 10;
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

// A desktop player (the headless game `zonko`, its data in the service's folder) clears the first level
// of the test-sized content with `score` and posts it to the service at `url`.
export function clearLevelAs(zonko, service, name, score) {
  const script = ["set player.currentQuestion 9", `set player.Score ${score}`, `set player.playerName ${JSON.stringify(name)}`,
    "wait 2.1", "button Regular", "wait 0.6", "answer correct", "wait 2.1", "settle", ""].join("\n");
  const child = spawn(zonko, ["--headless", "--game", "--content-dir", kContent, "--data-dir", join(service.folder, name),
    "--service", service.url, "--script", "-"], { stdio: ["pipe", "ignore", "pipe"] });
  let said = "";
  child.stderr.on("data", (chunk) => { said = (said + chunk).slice(-2000); });
  child.stdin.end(script);
  return new Promise((done, fail) => {
    child.once("error", fail);
    child.once("exit", (code) => (code === 0 ? done() : fail(new Error(`${name}'s game exited (${code}): ${said}`))));
  });
}
