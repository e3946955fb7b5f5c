// The browser side of the web backend, run before the module starts: the canvas and its picture caches,
// the queue of pointer and key events the frame loop takes, Web Audio, storage, the clipboard, the
// room service's WebSockets, the page's settings and the page's one notice. The C++ side (WebApp, WebCanvas, WebAudioDevice, WebServices) calls in through
// Module.zonko.
Module.zonko = (function () {
  "use strict";
  const canvas = document.getElementById("game");
  const ctx = canvas.getContext("2d", { alpha: false });
  const noticeBox = document.getElementById("notice");
  const fontFamily = "Quicksand, sans-serif";
  const emojiFamily = '"Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji", sans-serif';

  // ---- input: [kind, x, y, pointer] in device pixels of the canvas; kinds as WebApp.cpp reads them
  const Kind = { Down: 0, Move: 1, Up: 2, Back: 3, Backspace: 4, Submit: 5, Hidden: 6, Shown: 7 };
  const events = [];
  let typed = "";
  const touches = new Map();  // browser pointer id -> the game's pointer (1, 2, …); the mouse is 0

  function gamePointer(event, taking) {
    if (event.pointerType === "mouse") return 0;
    if (touches.has(event.pointerId)) return touches.get(event.pointerId);
    if (!taking) return -1;
    const used = new Set(touches.values());
    let id = 1;
    while (used.has(id)) ++id;
    touches.set(event.pointerId, id);
    return id;
  }

  function pushPointer(kind, event) {
    const pointer = gamePointer(event, kind === Kind.Down);
    if (pointer < 0) return;
    if (event.pointerType === "mouse" && event.button > 0 && kind !== Kind.Move) return;
    const box = canvas.getBoundingClientRect();
    const scale = canvas.width / Math.max(1, box.width);
    events.push([kind, (event.clientX - box.left) * scale, (event.clientY - box.top) * scale, pointer]);
    if (kind === Kind.Up) touches.delete(event.pointerId);
  }

  canvas.addEventListener("pointerdown", (e) => { unlockAudio(); canvas.setPointerCapture(e.pointerId); pushPointer(Kind.Down, e); e.preventDefault(); });
  canvas.addEventListener("pointermove", (e) => pushPointer(Kind.Move, e));
  canvas.addEventListener("pointerup", (e) => pushPointer(Kind.Up, e));
  canvas.addEventListener("pointercancel", (e) => pushPointer(Kind.Up, e));
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  window.addEventListener("keydown", (e) => {
    unlockAudio();
    if (e.key === "Escape") { if (!e.repeat) events.push([Kind.Back, 0, 0, 0]); }
    else if (e.key === "Backspace") events.push([Kind.Backspace, 0, 0, 0]);
    else if (e.key === "Enter") { if (!e.repeat) events.push([Kind.Submit, 0, 0, 0]); }
    else if (e.key.length === 1 && !e.ctrlKey && !e.metaKey) typed += e.key;
    else return;
    e.preventDefault();
  });
  // The browser's back gesture is the phone's back key: one history entry of our own is always on top.
  history.pushState({ zonko: true }, "");
  window.addEventListener("popstate", () => {
    events.push([Kind.Back, 0, 0, 0]);
    history.pushState({ zonko: true }, "");
  });
  // Hidden or closed, the game goes to the background at once (and saves there), before the page may go.
  function visibility(hidden) {
    if (Module._zonko_page_hidden) Module._zonko_page_hidden(hidden ? 1 : 0);
    else events.push([hidden ? Kind.Hidden : Kind.Shown, 0, 0, 0]);
  }
  document.addEventListener("visibilitychange", () => visibility(document.visibilityState === "hidden"));
  window.addEventListener("pagehide", () => visibility(true));
  window.addEventListener("pageshow", (e) => { if (e.persisted) visibility(false); });

  function takeEvents(pointer, most) {
    const count = Math.min(most, events.length);
    const out = HEAPF32.subarray(pointer >> 2, (pointer >> 2) + count * 4);
    for (let i = 0; i < count; ++i) out.set(events[i], i * 4);
    events.splice(0, count);
    return count;
  }

  function takeTyped() {
    if (!typed) return 0;
    const text = typed;
    typed = "";
    return allocateUTF8(text);
  }

  // ---- drawing
  const cssColor = (r, g, b, a) => `rgba(${Math.round(r * 255)},${Math.round(g * 255)},${Math.round(b * 255)},${a})`;

  // Sizes the canvas to the pixels it covers on screen; answers its size as width * 65536 + height.
  function beginFrame(r, g, b) {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) { canvas.width = width; canvas.height = height; }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = cssColor(r, g, b, 1);
    ctx.fillRect(0, 0, width, height);
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = "medium";
    return width * 65536 + height;
  }

  function clipTo(x, y, w, h) { ctx.save(); ctx.beginPath(); ctx.rect(x, y, w, h); ctx.clip(); }
  function endFrame() { ctx.restore(); }

  // A polygon of `count` local points at `points` (floats x, y) as the current path.
  function polygon(points, count) {
    const p = HEAPF32.subarray(points >> 2, (points >> 2) + count * 2);
    ctx.beginPath();
    ctx.moveTo(p[0], p[1]);
    for (let i = 1; i < count; ++i) ctx.lineTo(p[i * 2], p[i * 2 + 1]);
    ctx.closePath();
  }

  // The six floats of a local-to-pixel map at `pointer` (a, b, c, d, e, f as setTransform takes them).
  const matrix = (pointer) => HEAPF32.subarray(pointer >> 2, (pointer >> 2) + 6);

  function solid(m, x, y, w, h, radius, r, g, b, a, points, count) {
    ctx.setTransform(...matrix(m));
    ctx.globalAlpha = 1;
    ctx.fillStyle = cssColor(r, g, b, a);
    if (count > 0) polygon(points, count);
    else if (radius > 0) { ctx.beginPath(); ctx.roundRect(x, y, w, h, radius); }
    else { ctx.fillRect(x, y, w, h); return; }
    ctx.fill();
  }

  // Pictures are canvases: sprites by the id WebCanvas gives them, texts by their look.
  const sprites = new Map();
  const tinted = new Map();  // "id|rgb" -> the sprite multiplied by that colour
  const texts = new Map();   // look -> {canvas, width, height}, oldest first
  const kMostTexts = 1500, kMostTinted = 400;

  function remember(map, key, value, most) {
    map.set(key, value);
    if (map.size > most) map.delete(map.keys().next().value);
    return value;
  }

  function recall(map, key) {
    const value = map.get(key);
    if (value !== undefined) { map.delete(key); map.set(key, value); }
    return value;
  }

  function newCanvas(width, height) {
    const made = document.createElement("canvas");
    made.width = Math.max(1, width);
    made.height = Math.max(1, height);
    return made;
  }

  // Draws the emoji as large as its glyph box fits in width × height, centred, and copies the RGBA
  // pixels to `pointer`; false when the browser has no picture for it (a blank box comes out).
  function rasterizeEmoji(text, width, height, pointer) {
    const scratch = newCanvas(width, height);
    const c = scratch.getContext("2d", { willReadFrequently: true });
    c.font = `100px ${emojiFamily}`;
    const probe = c.measureText(text);
    const boxWidth = Math.max(1, probe.width);
    const boxHeight = Math.max(1, (probe.fontBoundingBoxAscent || 95) + (probe.fontBoundingBoxDescent || 22));
    const fit = Math.min(width / boxWidth, height / boxHeight);
    c.font = `${100 * fit}px ${emojiFamily}`;
    c.textAlign = "center";
    c.textBaseline = "middle";
    c.fillText(text, width / 2, height / 2);
    const pixels = c.getImageData(0, 0, width, height).data;
    HEAPU8.set(pixels, pointer);
    for (let i = 3; i < pixels.length; i += 4) if (pixels[i] !== 0) return true;
    return false;
  }

  function storeSprite(id, pointer, width, height) {
    const made = newCanvas(width, height);
    const pixels = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pointer, width * height * 4).slice(), width, height);
    made.getContext("2d").putImageData(pixels, 0, 0);
    sprites.set(id, made);
  }

  function tintedSprite(id, r, g, b) {
    const picture = sprites.get(id);
    if (!picture || (r === 1 && g === 1 && b === 1)) return picture;
    const key = `${id}|${r},${g},${b}`;
    const cached = recall(tinted, key);
    if (cached) return cached;
    const made = newCanvas(picture.width, picture.height);
    const c = made.getContext("2d");
    c.drawImage(picture, 0, 0);
    c.globalCompositeOperation = "multiply";
    c.fillStyle = cssColor(r, g, b, 1);
    c.fillRect(0, 0, made.width, made.height);
    c.globalCompositeOperation = "destination-in";
    c.drawImage(picture, 0, 0);
    return remember(tinted, key, made, kMostTinted);
  }

  // The picture is upright in local space (y up): `m` maps local units to pixels; the picture's top
  // edge is at y + h. A fan of `count` points clips it (a partly filled picture).
  function sprite(id, m, x, y, w, h, r, g, b, a, points, count) {
    const picture = tintedSprite(id, r, g, b);
    if (!picture) return;
    ctx.setTransform(...matrix(m));
    if (count > 0) { ctx.save(); polygon(points, count); ctx.clip(); }
    ctx.transform(1, 0, 0, -1, 0, 0);
    ctx.globalAlpha = a;
    ctx.drawImage(picture, x, -(y + h), w, h);
    if (count > 0) ctx.restore();
    ctx.globalAlpha = 1;
  }

  // ---- text: lines broken at "\n", then greedily at spaces within the wrap width, inside a word only
  // when it alone is too wide; measuring and drawing share this layout.
  const measurer = newCanvas(1, 1).getContext("2d");
  const fontOf = (pixelSize, bold) => `${bold ? "700" : "400"} ${pixelSize}px ${fontFamily}`;
  const lineSkipOf = (pixelSize) => Math.ceil(pixelSize * 1.25);

  function wrapParagraph(paragraph, wrap, lines) {
    const width = (s) => measurer.measureText(s).width;
    let line = "";
    for (const word of paragraph.split(" ")) {
      let candidate = line === "" ? word : line + " " + word;
      if (line !== "" && width(candidate) > wrap) { lines.push(line); candidate = word; }
      while (candidate.length > 1 && width(candidate) > wrap) {
        const letters = Array.from(candidate);
        let fits = 1;
        while (fits < letters.length && width(letters.slice(0, fits + 1).join("")) <= wrap) ++fits;
        lines.push(letters.slice(0, fits).join(""));
        candidate = letters.slice(fits).join("");
      }
      line = candidate;
    }
    lines.push(line);
  }

  function layout(text, pixelSize, bold, wrap) {
    measurer.font = fontOf(pixelSize, bold);
    const lines = [];
    for (const paragraph of text.split("\n")) {
      if (wrap > 0) wrapParagraph(paragraph, wrap, lines);
      else lines.push(paragraph);
    }
    const widths = lines.map((line) => Math.ceil(measurer.measureText(line).width));
    const lineSkip = lineSkipOf(pixelSize);
    return { lines, widths, width: Math.max(...widths), height: (lines.length - 1) * lineSkip + lineSkip, lineSkip };
  }

  // Writes the pixel width and height of the laid-out text to `out` (two floats).
  function measureText(pointer, length, pixelSize, bold, wrap, out) {
    const block = layout(UTF8ToString(pointer, length), pixelSize, bold, wrap);
    HEAPF32[out >> 2] = block.width;
    HEAPF32[(out >> 2) + 1] = block.height;
  }

  // `align`: 0 left, 1 centre, 2 right (of the shorter lines within the longest).
  function textPicture(text, pixelSize, bold, wrap, align, r, g, b) {
    const key = `${pixelSize}|${bold}|${wrap}|${align}|${r},${g},${b}|${text}`;
    const cached = recall(texts, key);
    if (cached) return cached;
    const block = layout(text, pixelSize, bold, wrap);
    const made = newCanvas(block.width, block.height);
    const c = made.getContext("2d");
    c.font = fontOf(pixelSize, bold);
    c.fillStyle = cssColor(r, g, b, 1);
    c.textBaseline = "top";
    block.lines.forEach((line, i) => {
      const spare = block.width - block.widths[i];
      c.fillText(line, align === 0 ? 0 : align === 1 ? spare / 2 : spare, i * block.lineSkip + pixelSize * 0.06);
    });
    return remember(texts, key, { canvas: made, width: block.width, height: block.height }, kMostTexts);
  }

  function text(pointer, length, pixelSize, bold, wrap, align, m, x, y, w, h, r, g, b, a) {
    const picture = textPicture(UTF8ToString(pointer, length), pixelSize, bold, wrap, align, r, g, b);
    if (picture.width <= 1 && picture.height <= 1) return;
    ctx.setTransform(...matrix(m));
    ctx.transform(1, 0, 0, -1, 0, 0);
    ctx.globalAlpha = a;
    ctx.drawImage(picture.canvas, x, -(y + h), w, h);
    ctx.globalAlpha = 1;
  }

  // ---- sound: the synthesised clips as audio buffers; the context starts on the first tap or key,
  // and loops asked for before that start then.
  let audio = null;
  let voicesStarted = 0;
  const clips = new Map();   // clip id -> {samples, rate, buffer once the context exists}
  const voices = new Map();  // voice id -> {clip, source, gain, loop, volume}

  function unlockAudio() {
    if (!audio) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      audio = new Context();
    }
    if (audio.state !== "running") audio.resume().then(() => voices.forEach((voice, id) => { if (!voice.source) startVoice(id, voice); }));
  }

  function loadClip(id, pointer, count, rate) {
    clips.set(id, { samples: HEAPF32.slice(pointer >> 2, (pointer >> 2) + count), rate });
  }

  function bufferOf(clip) {
    if (!clip.buffer) {
      clip.buffer = audio.createBuffer(1, Math.max(1, clip.samples.length), clip.rate);
      clip.buffer.copyToChannel(clip.samples, 0);
    }
    return clip.buffer;
  }

  function startVoice(id, voice) {
    const source = audio.createBufferSource();
    source.buffer = bufferOf(clips.get(voice.clip));
    source.loop = voice.loop;
    voice.gain = audio.createGain();
    voice.gain.gain.value = voice.volume;
    source.connect(voice.gain).connect(audio.destination);
    source.onended = () => { if (voices.get(id) === voice) voices.delete(id); };
    source.start();
    voice.source = source;
    voicesStarted += 1;
  }

  function play(id, clip, volume, loop) {
    const voice = { clip, source: null, gain: null, loop: !!loop, volume };
    const running = audio && audio.state === "running";
    if (!running && !loop) return;  // a one-shot before the first tap would be heard late, or never
    voices.set(id, voice);
    if (running) startVoice(id, voice);
  }

  function stop(id) {
    const voice = voices.get(id);
    voices.delete(id);
    if (voice && voice.source) voice.source.stop();
  }

  function setVolume(id, volume) {
    const voice = voices.get(id);
    if (!voice) return;
    voice.volume = volume;
    if (voice.gain) voice.gain.gain.value = volume;
  }

  // What the page's sound is doing: the context's state ("none" before the first tap) and the voices
  // started so far.
  const sound = () => ({ state: audio ? audio.state : "none", voicesStarted });

  // ---- storage: every call answers failure (null, false) where the page has no storage
  function local() {
    try { return window.localStorage; } catch (e) { return null; }
  }

  const storage = {
    read(key) {
      try { const store = local(); const value = store ? store.getItem(key) : null; return value === null ? 0 : allocateUTF8(value); }
      catch (e) { return 0; }
    },
    write(key, value) {
      try { const store = local(); if (!store) return false; store.setItem(key, value); return true; }
      catch (e) { return false; }
    },
    remove(key) {
      try { const store = local(); if (!store || store.getItem(key) === null) return false; store.removeItem(key); return true; }
      catch (e) { return false; }
    },
    keys(prefix) {
      const names = [];
      try {
        const store = local();
        for (let i = 0; store && i < store.length; ++i) {
          const key = store.key(i);
          if (key.startsWith(prefix)) names.push(key.slice(prefix.length));
        }
      } catch (e) { /* no storage: no files */ }
      return allocateUTF8(names.sort().join("\n"));
    },
  };

  function copyText(text) {
    if (!navigator.clipboard) return false;
    navigator.clipboard.writeText(text).catch(() => notice("The text could not be copied: this browser keeps the clipboard to itself."));
    return true;
  }

  let noticeTimer = 0;
  function notice(message) {
    noticeBox.textContent = message;
    noticeBox.classList.add("shown");
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => noticeBox.classList.remove("shown"), 9000);
  }

  // The game quit (the player said yes to leaving): the page shows that it ended.
  function ended() {
    document.getElementById("ended").classList.add("shown");
    document.getElementById("again").focus();
  }

  // The game could not start: its reason where the game would be.
  function startFailed(message) {
    const box = document.getElementById("ended");
    box.firstElementChild.textContent = `Zonko Test could not start. ${message}`;
    box.classList.add("shown");
  }

  // ---- the room service's connections: WebSockets whose happenings wait in a queue of their own until
  // the frame loop takes them (BrowserRoomTransport.cpp), so the game hears of them inside its frame.
  // Kinds as BrowserRoomTransport.cpp reads them.
  const Happening = { None: 0, Opened: 1, Frame: 2, Closed: 3 };
  const sockets = new Map();  // id -> {socket, queue, early}
  let lastSocket = 0;

  function socketOpen(url) {
    const id = ++lastSocket;
    const entry = { socket: null, queue: [], early: [] };
    sockets.set(id, entry);
    try { entry.socket = new WebSocket(url); } catch (e) { entry.queue.push([Happening.Closed]); return id; }
    const socket = entry.socket;
    socket.binaryType = "arraybuffer";
    socket.onopen = () => {
      entry.queue.push([Happening.Opened]);
      for (const bytes of entry.early) socket.send(bytes);
      entry.early = [];
    };
    // The service speaks in binary messages only; anything else is no frame of ours.
    socket.onmessage = (e) => { if (e.data instanceof ArrayBuffer) entry.queue.push([Happening.Frame, new Uint8Array(e.data)]); };
    socket.onclose = () => entry.queue.push([Happening.Closed]);
    return id;
  }

  function socketSend(id, pointer, length) {
    const entry = sockets.get(id);
    if (!entry || !entry.socket) return;
    const bytes = HEAPU8.slice(pointer, pointer + length);
    if (entry.socket.readyState === WebSocket.CONNECTING) entry.early.push(bytes);
    else if (entry.socket.readyState === WebSocket.OPEN) entry.socket.send(bytes);
  }

  // After the frames already sent; nothing more of this socket reaches the game.
  function socketClose(id) {
    const entry = sockets.get(id);
    sockets.delete(id);
    if (!entry || !entry.socket) return;
    entry.socket.onopen = entry.socket.onmessage = entry.socket.onclose = null;
    if (entry.socket.readyState <= WebSocket.OPEN) entry.socket.close(1000);
  }

  // The oldest happening of socket `id` (its kind); a frame's bytes go to malloc'd memory whose address
  // and length are written to the two ints at `out`.
  function socketNext(id, out) {
    const entry = sockets.get(id);
    if (!entry || entry.queue.length === 0) return Happening.None;
    const [kind, bytes] = entry.queue.shift();
    if (kind === Happening.Frame) {
      const pointer = _malloc(Math.max(1, bytes.length));
      HEAPU8.set(bytes, pointer);
      HEAP32[out >> 2] = pointer;
      HEAP32[(out >> 2) + 1] = bytes.length;
    }
    return kind;
  }

  // ---- the page's settings: the room service's address from the page's own address (?service=…), else
  // from page-settings.json beside the module; read before the game starts (PageSettings.cpp checks them).
  const pageSettings = { query: new URLSearchParams(location.search).get("service"), file: null };
  Module.preRun = [].concat(Module.preRun || [], () => {
    addRunDependency("page-settings");
    fetch("page-settings.json", { cache: "no-cache" })
      .then((response) => (response.ok ? response.json() : {}))
      .then((settings) => { if (typeof settings.roomServiceAddress === "string") pageSettings.file = settings.roomServiceAddress; })
      .catch(() => {})
      .then(() => removeRunDependency("page-settings"));
  });

  // ---- frame times (milliseconds of work per frame, the newest last), for the page's figures
  const frameTimes = [];
  function frameTime(ms) {
    frameTimes.push(ms);
    if (frameTimes.length > 1200) frameTimes.shift();
  }

  return {
    takeEvents, takeTyped, beginFrame, clipTo, endFrame, solid, sprite, rasterizeEmoji, storeSprite, measureText, text,
    loadClip, play, stop, setVolume, sound, storage, copyText, notice, ended, startFailed, frameTimes, frameTime,
    socketOpen, socketSend, socketClose, socketNext, pageSettings,
  };
})();
