// Serves the built page on 127.0.0.1 only: node tests/web/serve.mjs BUILD_DIR [PORT]
// Files are sent with their content types (application/wasm lets the browser compile while it
// downloads) and gzip-compressed for browsers that accept it. Port 0 picks a free port; the chosen
// address is printed as "serving http://127.0.0.1:PORT/".
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".ttf": "font/ttf",
  ".png": "image/png",
  ".json": "application/json",
};

// The file under `root` that a request path names, or null when it would leave the folder.
export function fileFor(root, urlPath) {
  let path;
  try { path = decodeURIComponent(urlPath.split("?")[0]); } catch { return null; }
  if (path.includes("\0")) return null;
  if (path.endsWith("/")) path += "index.html";
  const file = normalize(join(root, path));
  return file === root || file.startsWith(root + sep) ? file : null;
}

// Starts serving `root`; resolves to the server once it listens.
export function serve(root, port) {
  const folder = resolve(root);
  const cache = new Map();  // file -> {body, gzipped, mtime}
  const server = createServer(async (request, response) => {
    const file = fileFor(folder, request.url || "/");
    const type = file && kTypes[extname(file)];
    if (!type || (request.method !== "GET" && request.method !== "HEAD")) {
      response.writeHead(file ? 405 : 404).end();
      return;
    }
    try {
      const info = await stat(file);
      let entry = cache.get(file);
      if (!entry || entry.mtime !== info.mtimeMs) {
        const body = await readFile(file);
        entry = { body, gzipped: gzipSync(body, { level: 9 }), mtime: info.mtimeMs };
        cache.set(file, entry);
      }
      const gzip = /\bgzip\b/.test(request.headers["accept-encoding"] || "");
      const body = gzip ? entry.gzipped : entry.body;
      response.writeHead(200, {
        "Content-Type": type,
        "Content-Length": body.length,
        "Cache-Control": "no-cache",
        "X-Content-Type-Options": "nosniff",
        ...(gzip ? { "Content-Encoding": "gzip" } : {}),
      });
      response.end(request.method === "HEAD" ? undefined : body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, "127.0.0.1", () => done(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [root = "build-web", port = "8080"] = process.argv.slice(2);
  const server = await serve(root, Number(port));
  console.log(`serving http://127.0.0.1:${server.address().port}/`);
}
