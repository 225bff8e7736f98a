#!/usr/bin/env bash
# One hostile data folder or file through the real program under its own Xvfb. It must
# end either in the right display (ink in the panel, then "終 了" ends it with status 0)
# or in the failure message box and a non-zero exit; never in a hang, a crash, a
# sanitizer report, or a change to the working folder.
#
# Usage: hostile.sh CASE PROGRAM
set -euo pipefail

case_name=$1
program=$(realpath "$2")
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

as_nobody=false
expect=display   # display | message
after_start=:    # what happens to the folder once the window is shown
action=select    # select: Down in the list; clear: click "クリア"
list_check=false # after_start must not change the list as shown, even after "クリア"

sjis_hydrogen=$'\x90\x85\x91\x66'   # 水素 in Shift-JIS
table_line="  ${sjis_hydrogen}    H      1     1    1.0078250322    99.9885   0.0000899"$'\r'

set +o pipefail # yes | head ends with SIGPIPE
case $case_name in
  binary-file)
    seq 1 300000 | gzip -n -9 > "$data/1-binary"
    ;;
  line-100mb)
    { yes "$sjis_hydrogen H 1 1.0078250322 " | tr -d '\n' | head -c $((100 * 1024 * 1024)); printf '\r\n'; } > "$data/1-long"
    ;;
  million-lines)
    yes "$table_line" | head -n 1000000 > "$data/1-million"
    ;;
  invalid-shift-jis)
    # Lead bytes without a trail (one at a line's end), bytes that start nothing, a lead
    # byte before a byte that cannot trail, and good lines around them.
    printf '%s\r\n\x81\r\n\x80\xA0\xFD\xFE\xFF A\r\n\x88\x20\x9F\x7F 1 \x82\r\n%s\r\n' \
      "$table_line" "$table_line" > "$data/1-invalid"
    ;;
  nul-bytes)
    printf '1\0 H\0\0 1.0078\r\n\0\0\0\r\n%s\0\r\n' "$sjis_hydrogen" > "$data/1-nul"
    ;;
  fifo-and-dev-zero)
    # Neither is listed: "0-" would sort them before the file.
    printf '%s\n' "$table_line" > "$data/1-hydrogen"
    after_start='mkfifo "$data/0-fifo"; ln -s /dev/zero "$data/0-zero"'
    list_check=true
    ;;
  removed-after-listing)
    printf '%s\n' "$table_line" > "$data/1-hydrogen"
    after_start='rm "$data/1-hydrogen"'
    expect=message
    ;;
  fifo-after-listing)
    printf '%s\n' "$table_line" > "$data/1-hydrogen"
    after_start='rm "$data/1-hydrogen"; mkfifo "$data/1-hydrogen"'
    expect=message
    ;;
  unreadable-file)
    # Unreadable even when the tests run as root: the program then runs as nobody.
    printf '%s\n' "$table_line" > "$data/1-hydrogen"
    chmod 000 "$data/1-hydrogen"
    as_nobody=true
    expect=message
    ;;
  folder-removed-before-clear)
    printf '%s\n' "$table_line" > "$data/1-hydrogen"
    after_start='rm -rf "$data"'
    action=clear
    expect=message
    ;;
  shift-jis-name)
    # Listed as 水素 whether the name is stored in UTF-8 or in Shift-JIS, and shown.
    printf '%s\n' "$table_line" > "$data/1-水素"
    after_start='mv "$data/1-水素" "$data/1-$sjis_hydrogen"'
    list_check=true
    ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
set -o pipefail

runner=()
if $as_nobody && [ "$(id -u)" -eq 0 ]; then
  chown nobody "$scratch/home" "$scratch/runtime"
  runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi

start_display
start_program "${runner[@]}" "$program"
wait_main_window
note "window shown"
ink_before=$(ink_below_header)

$list_check && grab $list_x $list_y $list_w $list_h "$scratch/list-before.png"
eval "$after_start"
before=$(snapshot)
if $list_check; then
  click $clear_x $clear_y
  sleep 1
  alive || { reap; fail "the program ended on クリア (status $status)"; }
  grab $list_x $list_y $list_w $list_h "$scratch/list-after.png"
  differing=$(compare -metric AE "$scratch/list-before.png" "$scratch/list-after.png" null: 2>&1 || true)
  [ "$differing" = 0 ] || fail "the list changed after クリア ($differing pixels differ)"
  note "list unchanged after クリア"
fi

case $action in
  select)
    if $list_check; then focus_list; else xdotool windowfocus --sync "$main_window"; fi
    press Down
    ;;
  clear)
    click $clear_x $clear_y
    ;;
esac

case $expect in
  display)
    wait_ink_above "$ink_before"
    note "file shown ($ink dark pixels below the header)"
    exit_by_button
    ;;
  message)
    deadline=$((SECONDS + event_deadline))
    while [ -z "$(windows_of_type dialog)" ]; do
      alive || { reap; fail "the program ended (status $status) without a failure message"; }
      [ $SECONDS -ge $deadline ] && fail "no failure message after ${event_deadline} s (a hang?)"
      sleep 0.2
    done
    note "failure message shown"
    xdotool windowfocus --sync "$(windows_of_type dialog | head -n 1)"
    press Return
    wait_exit "$event_deadline" || fail "the program did not end after its failure message"
    reap
    [ "$status" != 0 ] || fail "the program ended with status 0 after a failure"
    [ "$status" -lt 128 ] || fail "the program died of signal $((status - 128))"
    note "ended with status $status"
    ;;
esac

check_no_sanitizer_report
after=$(snapshot)
if [ "$before" != "$after" ]; then
  diff <(echo "$before") <(echo "$after") >&2 || true
  fail "the working folder changed"
fi
note "passed"
