#!/usr/bin/env bash
# Cold start of the app to its first frame, offscreen, against a local backend:
#   bench/cold_start.sh [BUILD_DIR] [RUNS]
# Prints each run's time and the median in milliseconds.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-15}"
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
  "$backend" --db "$work/backend.db" --port "$port" >"$work/backend.log" 2>&1 &
  backend_pid=$!
  for _ in $(seq 100); do
    curl -fs "http://127.0.0.1:$port/auth/v1/health" >/dev/null 2>&1 && break
    sleep 0.05
  done
fi
export DOVRA_BACKEND_URL="http://127.0.0.1:$port"
export DOVRA_DATA_ROOT="$work/data"
export QT_QPA_PLATFORM=offscreen

# One warm-up run fills the data folder, as after a first launch.
"$app" --offscreen --quit-after-first-frame >/dev/null 2>&1

times=()
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  "$app" --offscreen --quit-after-first-frame >/dev/null 2>&1
  end=$(date +%s%N)
  ms=$(( (end - start) / 1000000 ))
  times+=("$ms")
  echo "run $i: ${ms} ms"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : int((a[NR/2]+a[NR/2+1])/2)}')
echo "median: ${median} ms over ${runs} runs"
