// The island scene: a 2D canvas drawing of a small island that grows with the days the
// user logged, glowing spots to dig on, and the mascot in one of four moods. The app
// calls window.dovraIsland.load(state); the scene posts its messages to
// window.DovraIsland: loaded, dig, intro, stand, log and a snapshot of its pictures.
(function () {
  "use strict";

  var MAX_DIG_SPOTS = 3;
  var canvas = document.getElementById("scene");
  var ctx = canvas.getContext("2d");
  var lang = document.documentElement.getAttribute("data-lang") || "en";
  var texts = (window.ISLAND_STRINGS || {})[lang] || (window.ISLAND_STRINGS || {}).en || {};
  var state = null;
  var spots = [];
  var lastFound = null;
  var stand = null;

  function post(message) {
    if (window.DovraIsland && window.DovraIsland.postMessage) window.DovraIsland.postMessage(JSON.stringify(message));
  }

  function text(name, values) {
    var t = texts[name] || "";
    for (var k in values || {}) t = t.replace("{" + k + "}", values[k]);
    return t;
  }

  // A repeatable sequence, so a spot or a tree stands in the same place every time.
  function seeded(seed) {
    var s = (seed * 9301 + 49297) % 233280;
    return function () {
      s = (s * 9301 + 49297) % 233280;
      return s / 233280;
    };
  }

  function loggedDays() {
    if (!state) return 0;
    var n = 0;
    for (var i = 0; i < state.logs.length; i++) if (state.logs.charAt(i) === "1") n++;
    return n + (state.today ? 1 : 0);
  }

  // Today logged: happy; yesterday logged: waiting; a night without either: sleepy;
  // else worried.
  function mood() {
    if (!state) return "wait";
    if (state.today) return "happy";
    var hour = new Date().getHours();
    if (hour >= 22 || hour < 6) return "sleepy";
    if (state.logs.length > 0 && state.logs.charAt(state.logs.length - 1) === "1") return "wait";
    return "worried";
  }

  function palette(dark) {
    return dark
      ? { sky: "#0d1b26", sea: "#12344a", wave: "#1d4b66", sand: "#b79a62", grass: "#2f7a55", grassDark: "#25613f",
          trunk: "#6b4a2b", leaf: "#3d9b6a", flower: "#e58fb5", spot: "rgba(255,214,102,0.85)", body: "#f0c75e", ink: "#1b1b1b" }
      : { sky: "#dff3fb", sea: "#7fc8e6", wave: "#a9dcf0", sand: "#f2d49b", grass: "#69c17c", grassDark: "#4fa564",
          trunk: "#8a5a33", leaf: "#3fa55f", flower: "#ff7fae", spot: "rgba(255,196,0,0.9)", body: "#ffcf4a", ink: "#2b2b2b" };
  }

  // The island's size and what grows on it, from the number of logged days.
  function layout(w, h) {
    var days = loggedDays();
    var grow = Math.min(days, 30) / 30;
    var rx = Math.min(w * 0.42, (0.22 + 0.18 * grow) * w);
    var ry = rx * 0.42;
    return { cx: w / 2, cy: h * 0.58, rx: rx, ry: ry, days: days, trees: Math.min(1 + Math.floor(days / 3), 8),
             flowers: Math.min(days, 24) };
  }

  function drawMascot(c, x, y, size, which, colors) {
    c.save();
    c.translate(x, y);
    c.fillStyle = "rgba(0,0,0,0.15)";
    c.beginPath();
    c.ellipse(0, size * 0.48, size * 0.42, size * 0.1, 0, 0, Math.PI * 2);
    c.fill();
    c.fillStyle = colors.body;
    c.beginPath();
    c.ellipse(0, 0, size * 0.45, size * 0.48, 0, 0, Math.PI * 2);
    c.fill();
    c.strokeStyle = colors.ink;
    c.fillStyle = colors.ink;
    c.lineWidth = Math.max(1.5, size * 0.05);
    c.lineCap = "round";
    var ex = size * 0.16, ey = -size * 0.08, r = size * 0.06;
    if (which === "sleepy") {
      c.beginPath(); c.moveTo(-ex - r, ey); c.lineTo(-ex + r, ey); c.moveTo(ex - r, ey); c.lineTo(ex + r, ey); c.stroke();
      c.font = "bold " + Math.round(size * 0.22) + "px sans-serif";
      c.fillText("z", size * 0.32, -size * 0.32);
    } else if (which === "happy") {
      c.beginPath(); c.arc(-ex, ey + r * 0.5, r, Math.PI, 0); c.stroke();
      c.beginPath(); c.arc(ex, ey + r * 0.5, r, Math.PI, 0); c.stroke();
    } else {
      c.beginPath(); c.arc(-ex, ey, r, 0, Math.PI * 2); c.fill();
      c.beginPath(); c.arc(ex, ey, r, 0, Math.PI * 2); c.fill();
    }
    c.beginPath();
    var my = size * 0.14;
    if (which === "happy") c.arc(0, my - size * 0.04, size * 0.14, 0.15 * Math.PI, 0.85 * Math.PI);
    else if (which === "worried") c.arc(0, my + size * 0.1, size * 0.12, 1.15 * Math.PI, 1.85 * Math.PI);
    else { c.moveTo(-size * 0.09, my); c.lineTo(size * 0.09, my); }
    c.stroke();
    c.restore();
  }

  function drawScene(c, w, h, options) {
    var colors = palette(state && state.dark);
    var l = layout(w, h);
    c.fillStyle = colors.sky;
    c.fillRect(0, 0, w, h);
    c.fillStyle = colors.sea;
    c.fillRect(0, h * 0.4, w, h * 0.6);
    c.strokeStyle = colors.wave;
    c.lineWidth = 2;
    for (var row = 0; row < 4; row++) {
      var wy = h * (0.46 + row * 0.12);
      c.beginPath();
      for (var wx = 0; wx <= w; wx += 24) c.quadraticCurveTo(wx + 6, wy - 4, wx + 12, wy);
      c.stroke();
    }
    c.fillStyle = colors.sand;
    c.beginPath(); c.ellipse(l.cx, l.cy, l.rx, l.ry, 0, 0, Math.PI * 2); c.fill();
    c.fillStyle = colors.grass;
    c.beginPath(); c.ellipse(l.cx, l.cy - l.ry * 0.12, l.rx * 0.8, l.ry * 0.72, 0, 0, Math.PI * 2); c.fill();
    var random = seeded(7);
    c.fillStyle = colors.flower;
    for (var f = 0; f < l.flowers; f++) {
      var fa = random() * Math.PI * 2, fr = Math.sqrt(random()) * 0.7;
      c.beginPath();
      c.arc(l.cx + Math.cos(fa) * l.rx * 0.8 * fr, l.cy - l.ry * 0.12 + Math.sin(fa) * l.ry * 0.72 * fr, Math.max(1.5, l.rx * 0.02), 0, Math.PI * 2);
      c.fill();
    }
    for (var t = 0; t < l.trees; t++) {
      var tx = l.cx + (random() - 0.5) * l.rx * 1.2, ty = l.cy - l.ry * 0.2 + (random() - 0.5) * l.ry * 0.6;
      var th = l.ry * 0.9;
      c.fillStyle = colors.trunk;
      c.fillRect(tx - th * 0.05, ty - th, th * 0.1, th);
      c.fillStyle = colors.leaf;
      c.beginPath(); c.arc(tx, ty - th, th * 0.32, 0, Math.PI * 2); c.fill();
      c.fillStyle = colors.grassDark;
      c.beginPath(); c.arc(tx + th * 0.14, ty - th * 0.92, th * 0.2, 0, Math.PI * 2); c.fill();
    }
    if (options.spots) {
      for (var s = 0; s < spots.length; s++) {
        c.fillStyle = colors.spot;
        c.beginPath(); c.arc(spots[s].x, spots[s].y, Math.max(5, l.rx * 0.05), 0, Math.PI * 2); c.fill();
      }
    }
    if (options.mascot) {
      var at = stand ? { x: l.cx + stand[0] / 100 * l.rx, y: l.cy + stand[1] / 100 * l.ry } : { x: l.cx + l.rx * 0.25, y: l.cy };
      drawMascot(c, at.x, at.y - l.ry * 0.3, Math.max(24, l.ry * 0.7), mood(), colors);
    }
    return l;
  }

  // The spots still to dig: one per logged day beyond the digs made, at most three.
  function placeSpots(l) {
    spots = [];
    var dug = (state && state.digs) ? state.digs.length : 0;
    var count = Math.max(0, Math.min(MAX_DIG_SPOTS, l.days - dug));
    var random = seeded(100 + dug);
    for (var i = 0; i < count; i++) {
      var a = random() * Math.PI * 2, r = 0.3 + random() * 0.35;
      spots.push({ x: l.cx + Math.cos(a) * l.rx * 0.75 * r, y: l.cy - l.ry * 0.12 + Math.sin(a) * l.ry * 0.65 * r, index: dug + i });
    }
  }

  function render() {
    var ratio = window.devicePixelRatio || 1;
    var w = canvas.clientWidth, h = canvas.clientHeight;
    canvas.width = Math.round(w * ratio);
    canvas.height = Math.round(h * ratio);
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    var l = layout(w, h);
    placeSpots(l);
    drawScene(ctx, w, h, { spots: true, mascot: true });
    document.getElementById("status").textContent = state
      ? text("status", { n: state.logs.length + 1 }) + " · " + (state.today ? text("grewToday") : text("notYet"))
      : "";
  }

  function picture(w, h, draw) {
    var c = document.createElement("canvas");
    c.width = w;
    c.height = h;
    draw(c.getContext("2d"), w, h);
    return c.toDataURL("image/png");
  }

  function snapshot() {
    var moods = {};
    ["wait", "happy", "worried", "sleepy"].forEach(function (m) {
      moods[m] = picture(96, 96, function (c, w, h) { drawMascot(c, w / 2, h / 2, 80, m, palette(state.dark)); });
    });
    var held = lastFound !== null ? lastFound : null;
    post({ type: "snapshot",
           small: picture(170, 170, function (c, w, h) { drawScene(c, w, h, { spots: false, mascot: false }); }),
           medium: picture(360, 170, function (c, w, h) { drawScene(c, w, h, { spots: false, mascot: false }); }),
           dovra: moods, item: held, holding: held !== null, today: !!state.today });
  }

  function itemOf(index) {
    var items = texts.items || [];
    return items.length ? items[index % items.length] : null;
  }

  canvas.addEventListener("click", function (event) {
    if (!state) return;
    var rect = canvas.getBoundingClientRect();
    var x = event.clientX - rect.left, y = event.clientY - rect.top;
    for (var i = 0; i < spots.length; i++) {
      var dx = x - spots[i].x, dy = y - spots[i].y;
      if (dx * dx + dy * dy <= 20 * 20) {
        var dig = [spots[i].index, Math.round(spots[i].x), Math.round(spots[i].y)];
        state.digs = (state.digs || []).concat([dig]);
        lastFound = itemOf(spots[i].index);
        var found = document.getElementById("found");
        found.textContent = text("found", { item: lastFound || "" });
        found.style.display = "block";
        post({ type: "dig", dig: dig });
        render();
        snapshot();
        return;
      }
    }
    var l = layout(canvas.clientWidth, canvas.clientHeight);
    var nx = (x - l.cx) / l.rx, ny = (y - l.cy) / l.ry;
    if (nx * nx + ny * ny <= 0.6) {
      stand = [Math.round(nx * 100), Math.round(ny * 100), 0];
      post({ type: "stand", at: stand });
      render();
    }
  });

  document.getElementById("log").addEventListener("click", function () { post({ type: "log" }); });
  document.getElementById("introOk").addEventListener("click", function () {
    document.getElementById("intro").style.display = "none";
    post({ type: "intro" });
  });
  window.addEventListener("resize", function () { if (state) render(); });

  document.getElementById("log").textContent = text("log");
  document.getElementById("introTitle").textContent = text("introTitle");
  document.getElementById("introText").textContent = text("introText");
  document.getElementById("introOk").textContent = text("introOk");

  window.dovraIsland = {
    load: function (next) {
      state = next || {};
      state.logs = typeof state.logs === "string" ? state.logs : "";
      state.digs = Array.isArray(state.digs) ? state.digs : [];
      if (Array.isArray(state.stand) && state.stand.length === 3) stand = state.stand;
      document.body.classList.toggle("dark", !!state.dark);
      document.getElementById("intro").style.display = state.intro ? "flex" : "none";
      render();
      // The events shown: each logged day is one.
      post({ type: "loaded", events: loggedDays() });
      snapshot();
    }
  };
})();
