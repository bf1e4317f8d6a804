#!/usr/bin/env bash
# The program as a user meets it on a desktop: a real window under Xvfb with a window manager
# (jwm). The pointer comes and goes across the window freely, so the close button can be clicked
# while the program waits, and that ends it cleanly, as Ctrl+Q and Alt+F4 do; with --capture-pointer
# the pointer stays in the window until Ctrl+F10; a whole lesson can be taken with the keyboard
# alone; F12 saves the picture at the monitor's shape and says where in the title; the window has
# its icon and a minimum size that the window manager keeps; and the picture computed for a CPU
# rasteriser is the one the renderer draws.
#   desktop.sh PROGRAM DATA_DIRECTORY
set -euo pipefail
source "$(dirname "$0")/window_session.bash" "$1" "$2" jwm

expect_clean_end() {  # WHAT
  wait_for_exit 20
  [ "$status" -eq 0 ] || fail "exit code $status after $1, not 0"
  [ -z "$(ls -A "$ram")" ] || fail "$1 left $(ls -A "$ram") on the RAM drive"
}
pointer_at() {  # X Y: whether the pointer is there on the screen
  [ "$(xdotool getmouselocation | sed 's/ screen.*//')" = "x:$1 y:$2" ]
}
activate() {
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
  sleep 0.3
}

# A press of the keys, the last of which the program takes as a press of the button: pressed again
# should the program not have been waiting for it yet.
screens() { grep -c '^screen ' "$work/$run.err" || true; }
press() {  # KEY...
  local before
  before=$(screens)
  for _ in 1 2 3; do
    xdotool key "$@"
    for _ in $(seq 30); do
      [ "$(screens)" -gt "$before" ] && { sleep 0.3; return; }
      sleep 0.1
    done
  done
  fail "$run: the program took no press of $*"
}
# Waits until the pointer has held still for a moment: a wait parks it as it begins.
settle() {
  local before now
  before=$(xdotool getmouselocation)
  for _ in $(seq 40); do
    sleep 0.6
    now=$(xdotool getmouselocation)
    [ "$now" = "$before" ] && return
    before=$now
  done
}
# A key that moves the pointer to a target, pressed again until the program has targets to offer;
# with "strip", until the pointer is on the strip's line (row 338 of 350, 464 of the window's 480).
to_target() {  # KEY [strip]
  local before now
  settle
  before=$(xdotool getmouselocation)
  for _ in $(seq 10); do
    xdotool key "$1"
    sleep 0.3
    now=$(xdotool getmouselocation)
    if [ "$now" != "$before" ] && { [ "${2:-}" != strip ] || [[ $now == *" y:$((Y + 464)) "* ]]; }; then
      return
    fi
    sleep 0.2
  done
  fail "$run: $1 found no target"
}

# 1. While the opening waits for a click, the pointer goes up to the close button, and the click
#    there ends the program with the RAM-drive copies deleted.
run=close
start_program close "${on_ram_drive[@]}"
wait_for_copies
extents=
for _ in $(seq 100); do  # once the window manager has framed the window
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep ' = ' | sed 's/.*= //; s/,//g') && break
  sleep 0.1
done
[ -n "$extents" ] || fail "the window manager did not frame the window"
read -r _ right top _ <<<"$extents"
window_geometry
close_x=$((X + WIDTH + right - top / 2 - 4))
close_y=$((Y - top / 2))
xdotool mousemove --window "$window" 320 240
sleep 0.3
xdotool mousemove "$close_x" "$close_y"
sleep 0.3
pointer_at "$close_x" "$close_y" || fail "the pointer cannot leave the window: $(xdotool getmouselocation)"
xdotool click 1
expect_clean_end "the close button"

# 2. Ctrl+Q while the opening waits, and Alt+F4 once it is over.
run=ctrl_q
start_program ctrl_q "${on_ram_drive[@]}"
wait_for_copies
activate
xdotool key ctrl+q
expect_clean_end "Ctrl+Q"
run=alt_f4
start_program alt_f4 "${on_ram_drive[@]}"
wait_for_copies
activate
for _ in 1 2 3 4; do press Return; done
xdotool key alt+F4
expect_clean_end "Alt+F4"

# 3. A captured pointer stays in the window, and the title says how to let it go; Ctrl+F10 does.
start_program capture --capture-pointer
activate
xdotool mousemove --window "$window" 320 240
wait_for_title 'Ctrl\+F10 or the middle button lets go' "how to let go"
xdotool mousemove 5 5
sleep 0.3
pointer_at 5 5 && fail "a captured pointer left the window"
xdotool key ctrl+F10
wait_for_title 'click to take the pointer back' "the pointer is free"
xdotool mousemove 5 5
sleep 0.3
pointer_at 5 5 || fail "the pointer let go cannot leave the window: $(xdotool getmouselocation)"
kill -TERM "$program_pid"
wait_for_exit 10

# 4. The basic-control lesson with the keyboard alone.
run=keys
start_program keys
activate
xdotool mousemove --window "$window" 320 240
for _ in 1 2 3 4; do press Return; done
to_target Tab strip  # the offer's Menu
press Return
wait_for_line keys 'menu MenuMain'
to_target Tab  # Control
press Return
wait_for_line keys 'menu ControlMenu'
to_target Tab
to_target Tab  # Basic control
press Return
for _ in $(seq 60); do
  grep -qx 'frame BasicControlPart 280' "$work/keys.err" && break
  press Return
done
press Return  # Next on the last frame, to the menu
[ "$(grep -c '^frame BasicControlPart' "$work/keys.err")" -eq 36 ] || fail "the keys did not take the lesson frame by frame"
[ "$(grep -c '^sim begin' "$work/keys.err")" -eq 3 ] || fail "the keys did not fly the lesson's three flights"
for _ in 1 2 3; do to_target shift+Tab strip; done  # along the menu's strip to Main menu
press Return
wait_for_line keys 'menu MenuMain'
for _ in 1 2 3; do to_target shift+Tab strip; done  # Quit
press Return
wait_for_line keys 'mode 640x480'
press Return  # the farewell
wait_for_exit 20
[ "$status" -eq 0 ] || fail "exit code $status after the lesson by keys, not 0"

# 5. F12, the icon and the minimum size.
mkdir -p "$work/home"
run=shot
HOME="$work/home" start_program shot
activate
xdotool key F12
wait_for_title 'screenshot saved as' "where the screenshot went"
shot=$(find "$work/home" -name 'ridgelift-*.png' | head -n 1)
[ -n "$shot" ] || fail "no screenshot in the data home"
[ "$(identify -format '%wx%h' "$shot")" = 1280x960 ] || fail "a screenshot of $(identify -format '%wx%h' "$shot"), not 1280x960"
[ "$(od -An -tu1 -j24 -N2 "$shot" | tr -s ' ')" = " 4 3" ] || fail "the screenshot is not a 16-colour indexed PNG"
# (Read whole before they are searched: grep -q would stop xprop's writing, and pipefail count that.)
icon=$(xprop -id "$window" _NET_WM_ICON)
[[ $icon == *"Icon (64 x 64)"* ]] || fail "the window has no icon"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
[[ $hints == *"minimum size: 320 by 240"* ]] || fail "the window has no minimum size"
xdotool windowsize "$window" 100 100
sleep 0.5
window_geometry
[ "$WIDTH" -ge 320 ] && [ "$HEIGHT" -ge 240 ] || fail "the window manager let the window shrink to ${WIDTH}x${HEIGHT}"
kill -TERM "$program_pid"
wait_for_exit 10

# 6. The picture computed for the CPU rasteriser here is the renderer's own, to a rounding.
picture() {  # NAME [VARIABLE=VALUE]
  env ${2:+"$2"} "$program" --data "$data" --trace >"$work/$1.out" 2>"$work/$1.err" &
  program_pid=$!
  find_window "$1"
  xdotool mousemove --window "$window" 600 40
  # The welcome comes in with colour effects: the picture is taken once it holds still.
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/$1.png"
  for _ in $(seq 20); do
    sleep 0.5
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/$1.next.png"
    [ "$(compare -metric AE "$work/$1.png" "$work/$1.next.png" null: 2>&1 || true)" = 0 ] && break
    mv "$work/$1.next.png" "$work/$1.png"
  done
  kill -TERM "$program_pid"
  wait_for_exit 10
}
picture surface
picture renderer SDL_RENDER_DRIVER=opengl
grep -qx 'present surface' "$work/surface.err" || fail "the CPU rasteriser was not seen: $(grep '^present' "$work/surface.err")"
grep -qx 'present opengl' "$work/renderer.err" || fail "the renderer asked for was not used"
differing=$(compare -metric AE -fuzz 2% "$work/surface.png" "$work/renderer.png" null: 2>&1 || true)
[ "${differing%%.*}" = 0 ] || fail "$differing pixels differ between the computed picture and the renderer's"

echo "desktop tests passed"
