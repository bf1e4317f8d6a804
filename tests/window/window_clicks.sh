#!/usr/bin/env bash
# The real window under Xvfb, driven by xdotool only: the window opens and shows a picture, clicks
# reach the program and end it with exit code 0 and its closing words; a click that takes back a
# pointer let go with Ctrl+F10 is swallowed; SIGTERM ends the program cleanly with 143.
#   window_clicks.sh PROGRAM DATA_DIRECTORY
set -euo pipefail
program=$1
data=$2
work=$(mktemp -d)
xvfb_pid=
program_pid=

cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for file in "$work"/*.out "$work"/*.err; do
    [ -s "$file" ] && { echo "--- $file" >&2; tail -n 20 "$file" >&2; }
  done
  exit 1
}

# A display number that nobody uses.
display=
for number in $(seq 99 199); do
  if [ ! -e "/tmp/.X$number-lock" ] && [ ! -e "/tmp/.X11-unix/X$number" ]; then
    display=$number
    break
  fi
done
[ -n "$display" ] || fail "no free display number"
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.err" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 50); do
  xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool getmouselocation >/dev/null 2>&1 || fail "Xvfb did not start"

# No sound card here; SDL's silent driver still runs the sound path.
export SDL_AUDIODRIVER=dummy

start_program() {  # NAME
  "$program" --data "$data" --trace >"$work/$1.out" 2>"$work/$1.err" &
  program_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ridgelift$' | head -n 1) || true
  [ -n "$window" ] || fail "$1: no Ridgelift window appeared"
  eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
}

wait_for_exit() {  # SECONDS -> sets status, or fails
  for _ in $(seq $(($1 * 10))); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      set +e
      wait "$program_pid"
      status=$?
      set -e
      program_pid=
      return
    fi
    sleep 0.1
  done
  fail "the program did not end"
}

# 1. It shows a picture, and clicks in it end the program normally.
start_program clicks
sleep 1
import -window root "$work/screen.png"
colours=$(convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -format '%k' info:)
[ "$colours" -gt 1 ] || fail "the window shows a single colour"
[ "$WIDTH" -eq 640 ] && [ "$HEIGHT" -eq 480 ] || fail "window of ${WIDTH}x${HEIGHT}, not 640x480 on a 1024x768 desktop"

for point in "320 240" "600 470" "40 40" "320 460"; do
  kill -0 "$program_pid" 2>/dev/null || break
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $point
  sleep 0.3
  xdotool click 1
  sleep 1
done
wait_for_exit 20
[ "$status" -eq 0 ] || fail "exit code $status after the clicks, not 0"
grep -q '^mode 640x350$' "$work/clicks.err" || fail "no 'mode 640x350' in the trace"
grep -q '[[:alpha:]]' "$work/clicks.out" || fail "no closing words on standard output"

# 2. Ctrl+F10 lets the pointer go; the click that takes it back reaches nobody. SIGTERM then ends
#    the program cleanly.
start_program terminate
sleep 0.5
xdotool mousemove --window "$window" 320 240
xdotool key ctrl+F10
sleep 0.3
xdotool search --name 'click to take the pointer back' >/dev/null || fail "the title does not say the pointer is free"
xdotool click 1
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "the click that took the pointer back reached the program"
kill -TERM "$program_pid"
wait_for_exit 10
[ "$status" -eq 143 ] || fail "exit code $status after SIGTERM, not 143"

echo "window tests passed"
