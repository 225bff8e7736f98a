#!/usr/bin/env bash
# Builds the benchmarks (preset "bench", an optimised build) and runs all of them in one
# go: reading, listing, clicks through the real window, one click under callgrind, and
# start-up under Xvfb. Prints each target with the ratio measured in this run; the raw
# figures are left in build/bench/results/.
#
# Usage: bench/run.sh [--quick]   (--quick: shorter runs, for checking that all work)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
tools/setup.sh

quick=false
[ "${1:-}" = --quick ] && quick=true

cmake --preset bench >/dev/null
cmake --build --preset bench --target bench_core bench_click bench_click_once bench_bare_window bench_startup bench_click_memory valmoren-table
bin=build/bench/bench
results=build/bench/results
rm -rf "$results"
mkdir -p "$results"

min_time=()
$quick && min_time=(--benchmark_min_time=0.05)

echo "=== reading and listing"
"$bin/bench_core" "${min_time[@]}" --benchmark_out="$results/core.json"
echo "=== clicks through the window (offscreen)"
"$bin/bench_click" "${min_time[@]}" --benchmark_out="$results/click.json"

echo "=== peak memory of a click on each hostile file (offscreen, a process for each)"
"$bin/bench_click_memory" | tee "$results/click-memory.md"

echo "=== one click on a typical table under callgrind"
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$results/callgrind.%p" \
  "$bin/bench_click_once" 2> "$results/callgrind.log"
click_ir=$(grep -h '^totals:' "$results"/callgrind.*.1 | awk '{print $2}')
paint_ir=$(grep -h '^totals:' "$results"/callgrind.*.2 | awk '{print $2}')

echo "=== start-up under Xvfb"
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1600x900x24 -nolisten tcp -br >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null' EXIT
read -r -t 20 -u "$displayfd" display_number
exec {displayfd}>&-


# The program starts in the project's root, where the shipped tables are.
DISPLAY=:$display_number "$bin/bench_startup" build/bench/app/valmoren-table "$bin/bench_bare_window" "$root" \
  --benchmark_enable_random_interleaving=true \
  --benchmark_out="$results/startup.json"

# --- the targets, from this run's figures

# The benchmarks' JSON output as lines of "name<TAB>field<TAB>value".
fields() {
  awk '
    /"benchmarks": \[/ { inside = 1; next }
    inside && match($0, /"[^"]+": /) {
      key = substr($0, RSTART + 1, RLENGTH - 4)
      value = substr($0, RSTART + RLENGTH)
      sub(/,$/, "", value); gsub(/"/, "", value)
      if (key == "name") name = value
      else print name "\t" key "\t" value
    }' "$results/$1"
}

# Real time in seconds of benchmark NAME in FILE (for repeated ones, their median).
seconds() {
  fields "$1" | awk -F'\t' -v name="$2" '
    $1 == name || $1 == name "_median" {
      if ($2 == "real_time") t = $3
      if ($2 == "time_unit") unit = $3
    }
    END {
      if (t == "") exit 1
      if (unit == "ns") t /= 1e9; else if (unit == "us") t /= 1e6; else if (unit == "ms") t /= 1e3
      printf "%.9f\n", t
    }'
}

# Counter FIELD of benchmark NAME in FILE.
counter() { fields "$1" | awk -F'\t' -v name="$2" -v field="$3" '$1 == name && $2 == field { printf "%.2f\n", $3 }'; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ms() { awk -v s="$1" 'BEGIN { printf "%.1f ms", s * 1000 }'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t ? "met" : "MISSED") }'; }

row() { printf '| %s | %s | %s | %s | %s |\n' "$@"; }

summary=$results/summary.md
{
  echo "Machine: $(lscpu | sed -n 's/^Model name: *//p' | head -n 1), $(nproc) CPUs, $(uname -sr)"
  echo
  row "What" "Measured (this run)" "Ratio" "Target" "Verdict"
  row "---" "---" "---" "---" "---"
  for kind in japanese table; do
    d=$(seconds core.json "BM_DataFile/$kind")
    i=$(seconds core.json "BM_BulkIconv/$kind")
    m=$(seconds core.json "BM_MemchrLineEnds/$kind")
    r=$(ratio "$d" "$i")
    row "Reading 64 MiB, $kind: DataFile / bulk iconv" "$(ms "$d") / $(ms "$i") (memchr $(ms "$m"))" "$r" "< 1" \
      "$(awk -v r="$r" 'BEGIN { print (r < 1 ? "met" : "MISSED") }')"
  done
  c=$(seconds click.json BM_ClickMillionLines)
  d=$(seconds click.json BM_ReadMillionLines)
  r=$(ratio "$c" "$d")
  row "Click on 1,048,576 lines / reading them" "$(ms "$c") / $(ms "$d")" "$r" "≤ 1.25" "$(verdict "$r" 1.25)"
  for name in BM_ClickMillionLines BM_ClickFourMillionLines/iterations:3; do
    g=$(counter click.json "$name" peak_growth_MiB)
    f=$(counter click.json "$name" first_growth_MiB)
    row "Peak memory growth of a click, ${name#BM_Click}" "first click $f MiB, later $g MiB" "" "< 10 MB" \
      "$(awk -v a="$f" -v b="$g" 'BEGIN { print (a < 9.5 && b < 9.5 ? "met" : "MISSED") }')"
  done
  t=$(seconds click.json BM_ClickTypicalTable)
  row "Click on a typical table (12 lines), with painting" "$(awk -v s="$t" 'BEGIN { printf "%.0f µs", s * 1e6 }')" "" "" ""
  row "Same, instructions (callgrind)" "click $click_ir, painting $paint_ir" "" "" ""
  l=$(seconds core.json BM_ListFiles)
  p=$(seconds core.json BM_ReaddirStat)
  r=$(ratio "$l" "$p")
  row "listFiles, 10,000 files / readdir and stat" "$(ms "$l") / $(ms "$p")" "$r" "≤ 1.5" "$(verdict "$r" 1.5)"
  s=$(seconds startup.json BM_StartToFirstFrame/program/iterations:10/repeats:6/manual_time)
  b=$(seconds startup.json BM_StartToFirstFrame/bare/iterations:10/repeats:6/manual_time)
  r=$(ratio "$s" "$b")
  row "Start to first frame: program / bare window (medians)" "$(ms "$s") / $(ms "$b")" "$r" "≤ 1.3" "$(verdict "$r" 1.3)"
} > "$summary"
echo
cat "$summary"
