#!/usr/bin/env bash
# The share of a core that the program takes in a real window under Xvfb: its own CPU time (user and
# system, from /proc, its threads included) over some seconds, in the basic-control lesson's pitch
# demonstration with the mouse still, and in the lesson's first flight with the glider held in a
# bank, turning. Not a test: machines are shared, and the figures are for reading.
#   window_cpu.sh PROGRAM DATA_DIRECTORY [SECONDS [PROGRAM OPTION]...]
set -euo pipefail
source "$(dirname "$0")/../tests/window/window_session.bash" "$1" "$2"
seconds=${3:-10}
shift $(($# < 3 ? $# : 3))

# Clock ticks of CPU time that the program has used.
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
    'BEGIN { printf "%-30s %5.1f %% of a core\n", what, 100 * ticks / hz / s }'
}

start_program cpu "$@"
[ "$WIDTH" -eq 640 ] && [ "$HEIGHT" -eq 480 ] || fail "window of ${WIDTH}x${HEIGHT}, not 640x480"
sleep 1
for _ in 1 2 3 4; do click_at 320 240; done
click_at 600 464  # the guide's offer: Menu
click_at 380 78   # the main menu's control section
click_at 78 151   # the control menu's basic control
click_at 600 464  # Next: the pitch demonstration
wait_for_line cpu 'frame BasicControlPart 20'
xdotool mousemove --window "$window" 320 300
measure "still demonstration"

# On through the frames to the first flight.
for _ in $(seq 60); do
  grep -qx 'sim begin' "$work/cpu.err" && break
  click_at 600 464
done
wait_for_line cpu 'sim begin'
xdotool mousemove --window "$window" 600 240
sleep 2
measure "flight, banked and turning"
