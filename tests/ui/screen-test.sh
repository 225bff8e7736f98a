#!/usr/bin/env bash
# Runs the real program on a virtual X display with a window manager (icewm), as a user
# would meet it, and checks what the screen shows: the window's size, place and hints,
# the panel's rules and printed lines in a screenshot, the buttons, the tooltip, and how
# the program ends (exit button, close box, a failure, a missing data folder).
#
# Usage: screen-test.sh PROGRAM SCRATCH-FOLDER
# The screenshots stay in SCRATCH-FOLDER for a person to look at.
set -euo pipefail

program=$(realpath "$1")
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/home" "$scratch/work/Valmoren" "$scratch/empty"
scratch=$(realpath "$scratch")

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
check() { local what=$1; shift; if "$@"; then pass "$what"; else fail "$what"; fi; }

xvfb_pid='' wm_pid='' app_pid=''
stop() {
  local pid
  for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap stop EXIT

for tool in Xvfb icewm xdotool xprop xwininfo import convert compare iconv; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run tools/setup.sh" >&2; exit 1; }
done

# The server picks a free display number itself and tells it through a pipe, so two
# tests never race for one.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1600x900x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 -u "$display_fd" display_number || { echo "Xvfb did not start" >&2; exit 1; }
exec {display_fd}<&-
export DISPLAY=:$display_number
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/home
chmod 700 "$scratch/home"

icewm >"$scratch/icewm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "icewm did not start" >&2; exit 1; }

# Data files as the program ships them: Shift-JIS, CR LF.
table() { printf '%s\r\n' "${@:2}" | iconv -f UTF-8 -t CP932 >"$scratch/work/Valmoren/$1"; }
table '1-水素' \
  '     水素           H         1        1      1.00782503190  99.9885(70)    0.00008988' \
  '                                      2      2.01410177784   0.0115(70)'
table '2-ヘリウム' \
  '     ヘリウム       He        2        3      3.0160293201    0.000134(3)   0.0001785' \
  '                                      4      4.00260325413  99.999866(3)'
table '3-リチウム' '     リチウム       Li        3        6      6.0151228874    7.59(4)       0.534'

start() { # folder
  (cd "$1" && exec "$program") >>"$scratch/program.log" 2>&1 &
  app_pid=$!
}

# Waits for the program to end and sets `status` to its exit status, or to "hung".
# Not run in a subshell: only this shell can collect its child's status.
ended() {
  status=hung
  for _ in $(seq 150); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      status=0
      wait "$app_pid" || status=$?
      app_pid=''
      return
    fi
    sleep 0.1
  done
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=''
}

# The first visible window of the program whose _NET_WM_WINDOW_TYPE names `type`.
window_of_type() { # NORMAL | DIALOG | TOOLTIP
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null; \
                xdotool search --onlyvisible --class valmoren-table 2>/dev/null); do
      if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_NET_WM_WINDOW_TYPE_$1"; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

main_window_shown() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    xwininfo -id "$id" | grep -q 'Width: 1235' && return 0
  done
  return 1
}
not() { ! "$@"; }

shot() { sleep 0.4; import -window root "$scratch/$1.png"; }

# The distinct colours (#RRGGBB) of a rectangle of a screenshot, one a line.
colours() { # shot x y w h
  convert "$scratch/$1.png" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- \
    | grep -o '#[0-9A-F]\{6\}' | sort -u
}
only() { # expected-colours... : stdin holds colours(); true when it holds no others
  local extra
  extra=$(grep -v -x -F "$(printf '%s\n' "$@")" || true)
  [ -z "$extra" ]
}
has_ink() { grep -q -v -x -e '#FFFFFF' -e '#808080'; }

# ---------------------------------------------------------------- the window
start "$scratch/work"
window=$(window_of_type NORMAL) || { echo "the window did not appear" >&2; cat "$scratch/program.log" >&2; exit 1; }
sleep 0.5
info=$(xwininfo -id "$window")
ox=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
oy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
width=$(awk '/Width:/ {print $2}' <<<"$info")
height=$(awk '/Height:/ {print $2}' <<<"$info")
check "client area is 1235 by 633 (got ${width}x$height)" [ "$width" = 1235 ] && [ "$height" = 633 ]
check "centred across the screen (client x $ox)" [ $(( (ox + width / 2) - 800 )) -ge -2 ] && [ $(( (ox + width / 2) - 800 )) -le 2 ]
check "centred up and down, within the task bar's height (client y $oy)" [ $(( (oy + height / 2) - 450 )) -ge -30 ] && [ $(( (oy + height / 2) - 450 )) -le 30 ]

props=$(xprop -id "$window")
check "title is '  Valmoren table'" grep -q -F '_NET_WM_NAME(UTF8_STRING) = "  Valmoren table"' <<<"$props"
check "no task-bar button (_NET_WM_STATE_SKIP_TASKBAR)" grep -q '_NET_WM_STATE(ATOM) = .*_NET_WM_STATE_SKIP_TASKBAR' <<<"$props"
check "fixed size: minimum 1235 by 633" grep -q 'program specified minimum size: 1235 by 633' <<<"$props"
check "fixed size: maximum 1235 by 633" grep -q 'program specified maximum size: 1235 by 633' <<<"$props"
actions=$(grep '_NET_WM_ALLOWED_ACTIONS' <<<"$props" || true)
check "the window manager allows closing" grep -q '_NET_WM_ACTION_CLOSE' <<<"$actions"
check "no maximise" bash -c '! grep -q MAXIMIZE <<<"$1"' _ "$actions"
check "no minimise" bash -c '! grep -q MINIMIZE <<<"$1"' _ "$actions"
check "the globe icon at 16 and 32 pixels" bash -c 'grep -q "Icon (16 x 16)" <<<"$1" && grep -q "Icon (32 x 32)" <<<"$1"' _ \
  "$(xprop -id "$window" _NET_WM_ICON)"
check "the window has the keyboard focus" [ "$(xdotool getwindowfocus)" = "$window" ]

# Picture1's inner area, where the header's coordinates start.
px=$((ox + 281)) py=$((oy + 65))
shot start
check "panel border at x = 280" only '#000000' < <(colours start $((ox + 280)) $((oy + 100)) 1 400)
check "the frame around the panel at x = 275" only '#000000' < <(colours start $((ox + 275)) $((oy + 100)) 1 400)
for x in 160 256 352 448 616 768; do
  check "grey rule at x = $x, above the header rule" only '#808080' < <(colours start $((px + x)) "$py" 1 80)
  check "grey rule at x = $x, down to the bottom edge" only '#808080' < <(colours start $((px + x)) $((py + 81)) 1 390)
  check "the rule at x = $x is one pixel wide" only '#FFFFFF' < <(colours start $((px + x + 1)) $((py + 85)) 1 380)
done
check "header rule at y = 80 across the panel" only '#000000' < <(colours start "$px" $((py + 80)) 919 1)
check "nothing printed before a file is chosen" only '#FFFFFF' '#808080' < <(colours start "$px" $((py + 81)) 919 390)
check "light-yellow クリア button" only '#FFFFC0' < <(colours start $((ox + 88 + 6)) $((oy + 560 + 6)) 10 4)
check "light-yellow 終 了 button" only '#FFFFC0' < <(colours start $((ox + 1096 + 6)) $((oy + 560 + 6)) 10 4)

xdotool key Down
shot first-file
check "the first arrow press shows the first file: ink in its first line (y 105 to 125)" has_ink < <(colours first-file "$px" $((py + 105)) 919 21)
check "nothing printed between the header rule and the first line" only '#FFFFFF' '#808080' < <(colours first-file "$px" $((py + 81)) 919 24)
check "the second line of the file below the first" has_ink < <(colours first-file $((px + 380)) $((py + 126)) 300 21)
check "the rules still show through the printed line" only '#808080' < <(colours first-file $((px + 160)) $((py + 105)) 1 21)

xdotool mousemove $((ox + 1096 + 48)) $((oy + 560 + 20))
tip=$(window_of_type TOOLTIP) || tip=''
check "hovering over 終 了 shows a tooltip" [ -n "$tip" ]
shot tooltip

xdotool mousemove $((ox + 88 + 48)) $((oy + 560 + 20)) click 1
shot cleared
check "クリア leaves nothing below the header" only '#FFFFFF' '#808080' < <(colours cleared "$px" $((py + 81)) 919 390)
convert "$scratch/start.png" -crop "919x80+$px+$py" +repage "$scratch/header-before.png"
convert "$scratch/cleared.png" -crop "919x80+$px+$py" +repage "$scratch/header-after.png"
check "クリア leaves the header as it was" [ "$(compare -metric AE "$scratch/header-before.png" "$scratch/header-after.png" null: 2>&1)" = 0 ]

xdotool mousemove $((ox + 1096 + 48)) $((oy + 560 + 20)) click 1
ended
check "終 了 ends the program with status 0 (got $status)" [ "$status" = 0 ]

# ---------------------------------------------------------------- the close box
start "$scratch/work"
window=$(window_of_type NORMAL) || fail "the window did not appear again"
sleep 0.5
xdotool windowactivate --sync "$window" key alt+F4
ended
check "closing the window ends the program with status 0 (got $status)" [ "$status" = 0 ]

# ---------------------------------------------------------------- a file gone after listing
start "$scratch/work"
window=$(window_of_type NORMAL) || fail "the window did not appear again"
sleep 0.5
rm "$scratch/work/Valmoren/2-ヘリウム"
xdotool key Down Down
box=$(window_of_type DIALOG) || box=''
check "a file deleted after listing shows the failure message" [ -n "$box" ]
shot failure
if [ -n "$box" ]; then
  xdotool windowactivate --sync "$box" key Return
fi
ended
check "after the failure message the program ends with a non-zero status (got $status)" \
  bash -c '[ "$1" != hung ] && [ "$1" != 0 ]' _ "$status"

# ---------------------------------------------------------------- no data folder
start "$scratch/empty"
box=$(window_of_type DIALOG) || box=''
check "a missing data folder shows the failure message" [ -n "$box" ]
check "with the data folder missing the window is never shown" not main_window_shown
shot missing-folder
if [ -n "$box" ]; then
  xdotool windowactivate --sync "$box" key Return
fi
ended
check "without a data folder the program ends with a non-zero status (got $status)" \
  bash -c '[ "$1" != hung ] && [ "$1" != 0 ]' _ "$status"

echo "screenshots: $scratch"
if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed; the program said:" >&2
  cat "$scratch/program.log" >&2
  exit 1
fi
