# Shared by the hostile-input tests: a scratch working folder with "Valmoren" in it, a
# private Xvfb, the program started in that folder, and what a user would see of it.
# Sourced by a script that has set case_name; everything started here ends with it.

# Geometry of Form1's client area in pixels at 96 dpi, from the window's own layout through
# window-positions, which the build names in VALMOREN_WINDOW_POSITIONS: Picture1 (panel_*),
# the header's height (header_h), File1 (list_*), the centres of "クリア" (clear_*) and
# "終 了" (exit_*).
positions=$("${VALMOREN_WINDOW_POSITIONS:?the build names window-positions here}") ||
  { echo "FAIL: window-positions did not run" >&2; exit 1; }
eval "$positions"

# Deadlines in seconds; generous, for a loaded 2-core machine and a sanitizer build.
start_deadline=60
event_deadline=90

scratch=$(mktemp -d)
chmod 755 "$scratch"
work=$scratch/work
data=$work/Valmoren
mkdir -p "$data" "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
log=$scratch/program.log
xvfb_pid=
program_pid=
main_window=
traced=false

cleanup() {
  local exit_status=$?
  set +e
  [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  chmod -R u+rwX "$scratch" 2>/dev/null
  rm -rf "$scratch"
  exit "$exit_status"
}
trap cleanup EXIT

fail() {
  echo "FAIL [$case_name]: $*" >&2
  if [ -s "$log" ]; then
    echo "--- program output (last 40 lines)" >&2
    tail -n 40 "$log" >&2
  fi
  exit 1
}

note() { echo "[$case_name] $*"; }

# Xvfb on a display number it picks itself, so that tests running at once never meet.
start_display() {
  local fd number
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1600x900x24 -nolisten tcp -br >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r -t 20 -u "$fd" number || fail "Xvfb did not start"
  exec {fd}>&-
  export DISPLAY=:$number
}

# Starts the program in the working folder: start_program [COMMAND PREFIX...] PROGRAM.
# HOME and the runtime folder are the scratch's own, outside the working folder.
start_program() {
  (
    cd "$work"
    exec env HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" "$@"
  ) >"$log" 2>&1 &
  program_pid=$!
}

alive() { kill -0 "$program_pid" 2>/dev/null; }

# Sets $status to the ended program's exit status.
reap() {
  status=0
  wait "$program_pid" || status=$?
  program_pid=
}

# The visible windows of the program of a type: "normal" for the main window, "dialog"
# for a message box (tooltips are of their own type).
windows_of_type() {
  local type=$1 id
  local pid=$program_pid
  # Under a tracer the window belongs to the tracer's child.
  $traced && pid=$(pgrep -P "$program_pid" | head -n 1)
  [ -n "$pid" ] || return 0
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -qi "_NET_WM_WINDOW_TYPE_${type}"; then
      echo "$id"
    fi
  done
}

# Grabs a rectangle of the main window: grab X Y W H FILE.
grab() { import -silent -window "$main_window" -crop "$3x$4+$1+$2" +repage "$5" 2>/dev/null; }

# Dark pixels (text ink, not grey rules) in the panel below its header.
ink_below_header() {
  import -silent -window "$main_window" \
    -crop "${panel_w}x$((panel_h - header_h - 8))+${panel_x}+$((panel_y + header_h + 4))" +repage png:- 2>/dev/null |
    convert png:- -colorspace gray -threshold 30% -negate -format '%[fx:round(mean*w*h)]' info:
}

# Waits for the main window to be shown and painted (its panel white).
wait_main_window() {
  local deadline=$((SECONDS + start_deadline)) white
  while [ -z "$main_window" ]; do
    alive || { reap; fail "the program ended before showing its window (status $status)"; }
    [ $SECONDS -ge $deadline ] && fail "no window after ${start_deadline} s"
    main_window=$(windows_of_type normal | head -n 1)
    [ -z "$main_window" ] && sleep 0.2
  done
  while :; do
    white=$(import -silent -window "$main_window" \
              -crop 8x8+$((panel_x + panel_w / 2))+$((panel_y + panel_h - 20)) +repage png:- 2>/dev/null |
            convert png:- -colorspace gray -format '%[fx:mean>0.9]' info: 2>/dev/null || true)
    [ "$white" = 1 ] && break
    [ $SECONDS -ge $deadline ] && fail "window not painted after ${start_deadline} s"
    sleep 0.2
  done
}

# Waits until the panel shows more ink than $1 dark pixels; fails on a message or an end.
wait_ink_above() {
  local before=$1 deadline=$((SECONDS + event_deadline))
  while :; do
    alive || { reap; fail "the program ended (status $status) instead of showing the file"; }
    [ -n "$(windows_of_type dialog)" ] && fail "a failure message instead of the file"
    ink=$(ink_below_header)
    [ "$ink" -gt "$before" ] && return 0
    [ $SECONDS -ge $deadline ] && fail "nothing shown after ${event_deadline} s (a hang?)"
    sleep 0.2
  done
}

click() { xdotool mousemove --window "$main_window" "$1" "$2" click 1; }

# Focus to the list without changing its selection: a click below its entries.
focus_list() {
  xdotool windowfocus --sync "$main_window"
  click $((list_x + list_w / 2)) $((list_y + list_h - 12))
}

press() { xdotool key --clearmodifiers "$@"; }

wait_exit() {
  local deadline=$((SECONDS + $1))
  while alive; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
  return 0
}

# Clicks "終 了" and expects the program to end at once with status 0.
exit_by_button() {
  click $exit_x $exit_y
  wait_exit "$event_deadline" || fail "終 了 did not end the program within ${event_deadline} s"
  reap
  [ "$status" = 0 ] || fail "終 了 ended the program with status $status"
}

check_no_sanitizer_report() {
  if grep -Eq 'ERROR: [A-Za-z]+Sanitizer|runtime error:|SUMMARY: [A-Za-z]+Sanitizer' "$log"; then
    fail "sanitizer report"
  fi
}

# Every entry of the working folder with its type, size, mode and time of change.
snapshot() { (cd "$scratch" && find work -printf '%p %y %s %m %T@\n' 2>/dev/null | LC_ALL=C sort); }
