#!/usr/bin/env bash
# Cold start of the app, offscreen, against a local backend:
#   bench/cold_start.sh [BUILD_DIR] [RUNS] [splash|home]
# splash (the default): to the first frame. home: a signed-in demo user (--seed demo,
# session kept from an earlier sign-in): to the home page holding the month's entries,
# and to the first frame that shows it once the splash is gone.
# Prints each run's times and the medians in milliseconds.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-15}"
mode="${3:-splash}"
app="$build/app/dovra"
backend="$build/devbackend/dovra-backend"

work="$(mktemp -d)"
cleanup() {
  if [ -n "${backend_pid:-}" ]; then kill "$backend_pid" 2>/dev/null || true; wait "$backend_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')"
if [ -x "$backend" ]; then
  seed=()
  [ "$mode" = home ] && seed=(--seed demo)
  "$backend" --db "$work/backend.db" --port "$port" "${seed[@]}" >"$work/backend.log" 2>&1 &
  backend_pid=$!
  for _ in $(seq 100); do
    curl -fs "http://127.0.0.1:$port/auth/v1/health" >/dev/null 2>&1 && break
    sleep 0.05
  done
fi
export DOVRA_BACKEND_URL="http://127.0.0.1:$port"
export DOVRA_DATA_ROOT="$work/data"
export QT_QPA_PLATFORM=offscreen

if [ "$mode" = home ]; then
  export DOVRA_ANON_KEY="$("$backend" --db "$work/backend.db" --print-anon-key)"
  # The session a sign-in leaves behind, so every run starts signed in.
  mkdir -p "$DOVRA_DATA_ROOT/support"
  curl -fs -X POST "$DOVRA_BACKEND_URL/auth/v1/token?grant_type=password" -H "apikey: $DOVRA_ANON_KEY" \
    -H 'Content-Type: application/json' -d '{"email":"demo@dovra.local","password":"demo-password"}' |
    python3 -c 'import json,sys,time; s=json.load(sys.stdin); s["expires_at"]=int(time.time())+int(s.get("expires_in",3600)); print(json.dumps(s))' \
    >"$DOVRA_DATA_ROOT/support/auth-session.json"
  chmod 600 "$DOVRA_DATA_ROOT/support/auth-session.json"
fi

# One run until the home page has the month's entries ("[HomePage] period rows shown")
# and the first page after the splash is drawn ("[startup] first page drawn"), then
# ends it. Sets ready_ms and shown_ms, counted from the launch.
run_home() {
  local log="$work/app.log" start now
  start=$(date +%s%N)
  ready_ms="" shown_ms=""
  "$app" --offscreen >"$log" 2>&1 &
  local pid=$!
  for _ in $(seq 4000); do
    now=$(date +%s%N)
    if [ -z "$ready_ms" ] && grep -q '\[HomePage\] period rows shown' "$log" 2>/dev/null; then
      ready_ms=$(( (now - start) / 1000000 ))
    fi
    if [ -n "$ready_ms" ] && grep -q '\[startup\] first page drawn' "$log" 2>/dev/null; then
      shown_ms=$(( (now - start) / 1000000 ))
      break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.005
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
run_once() {
  if [ "$mode" = home ]; then run_home; else "$app" --offscreen --quit-after-first-frame >/dev/null 2>&1; fi
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : int((a[NR/2]+a[NR/2+1])/2)}'; }

# One warm-up run fills the data folder, as after a first launch.
run_once

times=() ready=() shown=()
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  run_once
  end=$(date +%s%N)
  if [ "$mode" = home ]; then
    [ -n "$shown_ms" ] || { echo "run $i: the home page never showed the month" >&2; exit 1; }
    ready+=("$ready_ms") shown+=("$shown_ms")
    echo "run $i: month ready ${ready_ms} ms, on screen ${shown_ms} ms"
  else
    ms=$(( (end - start) / 1000000 ))
    times+=("$ms")
    echo "run $i: ${ms} ms"
  fi
done
if [ "$mode" = home ]; then
  # The page fills behind the splash, which stays about a second after launch.
  echo "median: month ready $(printf '%s\n' "${ready[@]}" | median) ms, on screen $(printf '%s\n' "${shown[@]}" | median) ms over ${runs} runs"
else
  echo "median: $(printf '%s\n' "${times[@]}" | median) ms over ${runs} runs"
fi
