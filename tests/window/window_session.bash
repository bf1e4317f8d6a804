# Shared by the real-window tests and the window's CPU benchmark (sourced, not run): an Xvfb display
# of 1024x768 of its own, a window manager on it when asked for, the program started in the
# background with its trace, a RAM drive for it, and the helpers that find its window, click in it
# and wait for it to end. Everything started is ended by its process id on exit.
#   source window_session.bash PROGRAM DATA_DIRECTORY [jwm]
program=$1
data=$2
work=$(mktemp -d)
xvfb_pid=
wm_pid=
program_pid=

cleanup() {
  for pid in "$program_pid" "$wm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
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

# A display of our own: the first number that nobody uses, where our Xvfb starts and stays (should
# another take the number first, ours gives up, and the next number is tried).
for number in $(seq 99 199); do
  [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
  Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.err" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$number"
  for _ in $(seq 50); do
    kill -0 "$xvfb_pid" 2>/dev/null || break
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
  done
  kill -0 "$xvfb_pid" 2>/dev/null && xdotool getmouselocation >/dev/null 2>&1 && break
  kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
done
[ -n "$xvfb_pid" ] || fail "Xvfb did not start"

if [ "${3:-}" = jwm ]; then
  command -v jwm >/dev/null || fail "no window manager: jwm is one of the tests' packages (scripts/install-dependencies --test)"
  HOME=$work jwm >"$work/jwm.err" 2>&1 &
  wm_pid=$!
  wm_up() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]]; }
  for _ in $(seq 100); do
    wm_up && break
    sleep 0.1
  done
  wm_up || fail "jwm did not start"
fi

# No sound card here; SDL's silent driver still runs the sound path.
export SDL_AUDIODRIVER=dummy

start_program() {  # NAME [ARGUMENT]...
  local name=$1
  shift
  "$program" --data "$data" --trace "$@" >"$work/$name.out" 2>"$work/$name.err" &
  program_pid=$!
  find_window "$name"
}

find_window() {  # NAME -> window, and its X, Y, WIDTH, HEIGHT on the screen
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ridgelift' | head -n 1) || true
  [ -n "$window" ] || fail "$1: no Ridgelift window appeared"
  window_geometry
}

window_geometry() {
  eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print "X=" $4 } /Absolute upper-left Y/ { print "Y=" $4 }
    /Width:/ { print "WIDTH=" $2 } /Height:/ { print "HEIGHT=" $2 }')"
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

click_at() {  # X Y, in the window
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended before the click at $1 $2"
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.3
  xdotool click 1
  sleep 1
}

# Waits until a window's title matches the pattern (a regular expression).
wait_for_title() {  # PATTERN WHAT
  for _ in $(seq 50); do
    xdotool search --name "$1" >/dev/null 2>&1 && return
    sleep 0.1
  done
  fail "the title does not say $2"
}

# Waits until the trace of the run NAME has the line.
wait_for_line() {  # NAME LINE [SECONDS]
  for _ in $(seq $((${3:-20} * 10))); do
    grep -qx -- "$2" "$work/$1.err" && return
    sleep 0.1
  done
  fail "$1: no '$2' in the trace"
}

# A directory to map as the program's RAM drive: "${on_ram_drive[@]}" among its arguments.
ram="$work/ram"
mkdir -p "$ram"
on_ram_drive=(--drive "E=$ram" RAMDISK E:)
wait_for_copies() {
  for _ in $(seq 100); do
    [ -e "$ram/IMAGES4.HG" ] && return
    sleep 0.1
  done
  fail "no copies appeared on the RAM drive"
}
