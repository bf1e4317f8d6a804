#!/usr/bin/env bash
# The real window under Xvfb, driven by xdotool only: the window opens and shows a picture; clicks
# take the user through the opening, from the guide's offer to the main menu, out through Quit and
# the farewell, to exit code 0 and the closing words; in a lesson's demonstration the drawn glider
# follows the pointer; a captured pointer's title says how to let go, and a click that takes back a
# pointer let go with Ctrl+F10 is swallowed; SIGTERM ends the program cleanly with 143; SIGHUP,
# SIGQUIT, SIGUSR1 and a trace piped into a reader that stops early end it with the RAM-drive
# copies removed; the copies of a run killed outright go at the next start, and a file of the
# user's there stays.
#   window_clicks.sh PROGRAM DATA_DIRECTORY
set -euo pipefail
source "$(dirname "$0")/window_session.bash" "$1" "$2"

# 1. It shows a picture; clicks take the user through the opening to the main menu and out.
start_program clicks
sleep 1
import -window root "$work/screen.png"
colours=$(convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -format '%k' info:)
[ "$colours" -gt 1 ] || fail "the window shows a single colour"
[ "$WIDTH" -eq 640 ] && [ "$HEIGHT" -eq 480 ] || fail "window of ${WIDTH}x${HEIGHT}, not 640x480 on a 1024x768 desktop"

# The welcome box, the two legal pages and the important notice: a click each.
for _ in 1 2 3 4; do click_at 320 240; done
# The offer of the guide: Menu, its strip's only item, at the right end (screen 600, 338; the
# 350 rows of the working mode fill the window's 480).
click_at 600 464
# The main menu's Quit, left of Licence and Resume (screen 404, 338).
click_at 404 464
# The farewell, in the 640x480 mode: a fresh click anywhere.
click_at 320 240
wait_for_exit 20
[ "$status" -eq 0 ] || fail "exit code $status after quitting, not 0"
for line in 'mode 640x350' 'menu MenuMain' 'strip LastMenu' 'strip Quit' 'mode 640x480' 'picture flareSno'; do
  grep -qx "$line" "$work/clicks.err" || fail "no '$line' in the trace"
done
# The closing words: three empty lines, then one line of words.
[ "$(head -n 3 "$work/clicks.out" | tr -d '\n')" = "" ] && [ "$(wc -l <"$work/clicks.out")" -eq 4 ] &&
  grep -q '[[:alpha:]]' "$work/clicks.out" || fail "no closing words on standard output"

# 2. In the basic-control lesson's pitch demonstration the drawn glider follows the real pointer.
start_program lesson
sleep 1
for _ in 1 2 3 4; do click_at 320 240; done
click_at 600 464  # the guide's offer: Menu
click_at 380 78   # the main menu's control section (screen 380, 57)
click_at 78 151   # the control menu's basic control (screen 78, 110)
click_at 600 464  # Next, from the title picture to the pitch demonstration
grep -qx 'frame BasicControlPart 20' "$work/lesson.err" || fail "the pitch demonstration did not start"
band="${WIDTH}x$((HEIGHT * 3 / 4))+${X}+$((Y + HEIGHT / 10))"
xdotool mousemove --window "$window" 320 470
sleep 0.7
import -window root -crop "$band" +repage "$work/nose_down.png"
xdotool mousemove --window "$window" 320 10
sleep 0.7
import -window root -crop "$band" +repage "$work/nose_up.png"
changed=$(compare -metric AE "$work/nose_down.png" "$work/nose_up.png" null: 2>&1 || true)
[ "${changed%%.*}" -gt 5000 ] 2>/dev/null || fail "the glider did not pitch with the pointer ($changed pixels changed)"
kill -TERM "$program_pid"
wait_for_exit 10

# 3. A captured pointer: the title says how to let go; Ctrl+F10 lets it go, and the click that takes
#    it back reaches nobody. SIGTERM then ends the program cleanly.
start_program terminate --capture-pointer
sleep 0.5
xdotool mousemove --window "$window" 320 240
wait_for_title 'Ctrl\+F10 or the middle button lets go' "how to let go"
xdotool key ctrl+F10
wait_for_title 'click to take the pointer back' "the pointer is free"
xdotool click 1
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "the click that took the pointer back reached the program"
kill -TERM "$program_pid"
wait_for_exit 10
[ "$status" -eq 143 ] || fail "exit code $status after SIGTERM, not 143"

# 4. Every ending a user can cause removes the copies on the RAM drive.
for ending in HUP:129 QUIT:131 USR1:138; do
  start_program "sig${ending%%:*}" "${on_ram_drive[@]}"
  wait_for_copies
  kill "-${ending%%:*}" "$program_pid"
  wait_for_exit 10
  [ "$status" -eq "${ending##*:}" ] || fail "exit code $status after SIG${ending%%:*}, not ${ending##*:}"
  [ -z "$(ls -A "$ram")" ] || fail "SIG${ending%%:*} left $(ls -A "$ram") on the RAM drive"
done

# The trace's reader stops once the copies are made; the next line the program writes ends it.
(
  set +eo pipefail
  "$program" --data "$data" --trace "${on_ram_drive[@]}" 2>&1 >"$work/pipe.out" |
    grep -q -m 1 'ramdrive copy images4.hg'
  echo "${PIPESTATUS[0]}" >"$work/pipe.status"
) &
for _ in $(seq 200); do
  [ -s "$work/pipe.status" ] && break
  # Should the reader stop before the program's last line of the opening, a click makes another.
  window=$(xdotool search --onlyvisible --name '^Ridgelift' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && xdotool mousemove --window "$window" 320 240 click 1 2>/dev/null || true
  sleep 0.1
done
[ -s "$work/pipe.status" ] || fail "the program went on writing into a closed pipe"
[ "$(cat "$work/pipe.status")" -eq 141 ] || fail "exit code $(cat "$work/pipe.status") after the pipe closed"
[ -z "$(ls -A "$ram")" ] || fail "the closed pipe left $(ls -A "$ram") on the RAM drive"

# 5. A run killed outright cannot clean up; the next run that starts removes what it left, and
#    nothing else.
start_program killed "${on_ram_drive[@]}"
wait_for_copies
kill -KILL "$program_pid"
wait_for_exit 10
[ -e "$ram/IMAGES4.HG" ] || fail "the killed run left no copies to clear"
echo "the user's notes" >"$ram/NOTES.TXT"
# Even a run that makes no copies of its own (it finds no mouse) clears them as it starts.
set +e
"$program" --headless --no-mouse --data "$data" "${on_ram_drive[@]}" >/dev/null 2>&1
status=$?
set -e
[ "$status" -eq 1 ] || fail "exit code $status without a mouse, not 1"
[ "$(ls -A "$ram")" = "NOTES.TXT" ] || fail "after the killed run, the RAM drive holds $(ls -A "$ram")"

echo "window tests passed"
