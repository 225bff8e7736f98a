#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Valmoren table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the real program under a dark colour scheme (Qt's gtk3 platform theme with GTK's
# Adwaita:dark) and measures, from a screenshot, the contrast of every text of the window
# against what is behind it: each must reach 4.5:1, the WCAG AA level for text.
#
# Usage: colour-test.sh PROGRAM WINDOW-POSITIONS CONTRAST SCRATCH-FOLDER
set -uo pipefail
# No `grep -q` at the end of a pipe here: under pipefail the writer's broken pipe would
# make a match look like a miss.

program=$(realpath "$1")
positions=$(realpath "$2")
contrast=$(realpath "$3")
scratch=$4
rm -rf "$scratch"
mkdir -p "$scratch/home" "$scratch/work/Valmoren"
chmod 700 "$scratch/home"
scratch=$(realpath "$scratch")

source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

for tool in Xvfb icewm xdotool xprop xwininfo import iconv; do
  command -v "$tool" >/dev/null || die "missing $tool: run tools/setup.sh"
done
[ -n "$(find /usr/lib -path '*qt6/plugins/platformthemes/libqgtk3.so' 2>/dev/null)" ] ||
  die "missing Qt's gtk3 platform theme: run tools/setup.sh"

pids=()
stop() { local pid; for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done; }
trap stop EXIT

start_xvfb 1600x900 "$scratch/xvfb.log"
pids+=("$xvfb_pid")
export DISPLAY=$x_display HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/home
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_CURRENT_DESKTOP
icewm >"$scratch/icewm.log" 2>&1 &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null; }
wait_for "icewm to start" 20 wm_running || die "icewm did not start"

printf '%s\r\n' '     水素           H         1        1      1.00782503190  99.9885(70)    0.00008988' |
  iconv -f UTF-8 -t CP932 >"$scratch/work/Valmoren/1-水素"
printf '%s\r\n' '     ヘリウム       He        2        3      3.0160293201    0.000134(3)   0.0001785' |
  iconv -f UTF-8 -t CP932 >"$scratch/work/Valmoren/2-ヘリウム"

# The dark scheme: Qt takes its palette from GTK's theme.
(cd "$scratch/work" && exec env QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark "$program") >"$scratch/program.log" 2>&1 &
app_pid=$!
pids+=("$app_pid")
main_window() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n 1; }
shown() { [ -n "$(main_window)" ]; }
wait_for "the window" 20 shown || die "the window did not appear"
window=$(main_window)
eval "$("$positions")" || die "window-positions failed"
info=$(xwininfo -id "$window")
ox=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
oy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")

# ratio SHOT X Y W H: the contrast of the text in the rectangle (client coordinates).
ratio() { "$contrast" "$scratch/$1.png" $((ox + $2)) $((oy + $3)) "$4" "$5"; }
# readable SHOT WHAT X Y W H: the text there reaches 4.5:1.
readable() {
  local shot=$1 what=$2 seen value
  shift 2
  seen=$(ratio "$shot" "$@") || { fail "$what: could not measure"; return; }
  value=$(sed 's/ratio=\([0-9.]*\).*/\1/' <<<"$seen")
  check "$what: $seen" awk -v r="$value" 'BEGIN { exit !(r >= 4.5) }'
}
painted() { shot start && "$contrast" "$scratch/start.png" $((ox + inner_x + inner_w / 2)) $((oy + inner_y + inner_h - 20)) 8 8 | grep 'background=#ffffff' >/dev/null; }
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; }
wait_for "the panel to be painted" 10 painted
wait_for "the keyboard focus" 10 has_focus

for label in $labels; do
  IFS=: read -r name x y <<<"$label"
  readable start "$name" "$x" "$y" 40 19
done
readable start "the クリア button" $((clear_x - 24)) $((clear_y - 10)) 48 20
readable start "the 終 了 button" $((exit_x - 24)) $((exit_y - 10)) 48 20
readable start "a name in the list" $((list_x + 3)) $((list_y + line_h + 2)) 60 $((line_h - 2))

xdotool key Down
first_line() { shot first-file && "$contrast" "$scratch/first-file.png" $((ox + inner_x + 60)) $((oy + inner_y + header_h)) 60 "$line_h" | grep -v 'ratio=1.00' >/dev/null; }
wait_for "the first file's lines" 10 first_line
readable first-file "a printed line" $((inner_x + 60)) $((inner_y + header_h)) 60 "$line_h"
readable first-file "the selected name in the list" $((list_x + 3)) $((list_y + 2)) 60 $((line_h - 2))

xdotool mousemove $((ox + exit_x)) $((oy + exit_y))
tooltip() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE | grep TOOLTIP >/dev/null && { echo "$id"; return 0; }
  done
  return 1
}
wait_for "the tooltip" 10 tooltip >/dev/null
tip=$(tooltip)
if [ -n "$tip" ]; then
  tip_info=$(xwininfo -id "$tip")
  tx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$tip_info")
  ty=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$tip_info")
  tw=$(awk '/Width:/ {print $2}' <<<"$tip_info")
  th=$(awk '/Height:/ {print $2}' <<<"$tip_info")
  shot tooltip
  seen=$("$contrast" "$scratch/tooltip.png" $((tx + 2)) $((ty + 2)) $((tw - 4)) $((th - 4)))
  check "the tooltip: $seen" awk -v r="$(sed 's/ratio=\([0-9.]*\).*/\1/' <<<"$seen")" 'BEGIN { exit !(r >= 4.5) }'
fi

echo "screenshots: $scratch"
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed; the program said:" >&2; cat "$scratch/program.log" >&2; exit 1; }
