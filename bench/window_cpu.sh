#!/usr/bin/env bash
# The share of a core that the program takes in a real window under Xvfb: its own CPU time (user and
# system, from /proc) over some seconds, in the basic-control lesson's pitch demonstration with the
# mouse still, and in the lesson's first flight with the glider held in a bank, turning.
#   window_cpu.sh PROGRAM DATA_DIRECTORY [SECONDS] [PROGRAM OPTION]...
set -euo pipefail
program=$1
data=$2
seconds=${3:-10}
shift $(($# < 3 ? $# : 3))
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
  echo "window_cpu: $*" >&2
  exit 1
}

display=
for number in $(seq 200 299); do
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
export SDL_AUDIODRIVER=dummy

"$program" --data "$data" --trace "$@" >"$work/out" 2>"$work/trace" &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ridgelift' | head -n 1) || true
[ -n "$window" ] || fail "no window appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT
[ "$WIDTH" -eq 640 ] && [ "$HEIGHT" -eq 480 ] || fail "window of ${WIDTH}x${HEIGHT}, not 640x480"

click_at() {  # X Y, in the window
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.3
  xdotool click 1
  sleep 0.7
}

# Clock ticks of CPU time, user and system, that the program has used.
cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$program_pid/stat"
}

measure() {  # WHAT
  local before after
  sleep 1
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  awk -v what="$1" -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "%-40s %5.1f %% of a core\n", what, 100 * ticks / hz / s }'
}

sleep 1
for _ in 1 2 3 4; do click_at 320 240; done
click_at 600 464  # the guide's offer: Menu
click_at 380 78   # the main menu's control section
click_at 78 151   # the control menu's basic control
click_at 600 464  # Next: the pitch demonstration
grep -qx 'frame BasicControlPart 20' "$work/trace" || fail "the pitch demonstration did not start"
xdotool mousemove --window "$window" 320 300
measure "still demonstration"

# On through the frames to the first flight.
for _ in $(seq 60); do
  grep -qx 'sim begin' "$work/trace" && break
  click_at 600 464
done
grep -qx 'sim begin' "$work/trace" || fail "no flight began"
xdotool mousemove --window "$window" 600 240
sleep 2
measure "flight, banked and turning"
