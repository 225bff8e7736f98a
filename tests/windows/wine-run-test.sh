#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Valmoren table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The script that runs each Windows test under wine, made from its template with a stand-in
# for wine: a start that wine itself failed is made once more, and only that one; every
# other output and status, a failing test's included, passes through as it was.
#
# usage: wine-run-test.sh TEMPLATE
set -uo pipefail
template=$1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

# The stand-in for wine: each start counted; what it does on the Nth start is in
# $work/start-N (a shell script run with the program's arguments), else in $work/start-any.
cat >"$work/wine" <<'STANDIN'
#!/bin/sh
n=$(($(cat "$WORK/starts" 2>/dev/null || echo 0) + 1))
echo "$n" >"$WORK/starts"
if [ -f "$WORK/start-$n" ]; then . "$WORK/start-$n"; else . "$WORK/start-any"; fi
STANDIN
chmod +x "$work/wine"
sed -e "s|@MINGW_WINE@|$work/wine|" -e 's|@MINGW_WINE_PREFIX_SETUP@||' -e 's|@MINGW_GCC_DIR@|/gcc|' \
  -e 's|@MINGW_TRIPLE@|x86_64-w64-mingw32|' "$template" >"$work/run.sh"
chmod +x "$work/run.sh"
if grep -q '@[A-Z_]*@' "$work/run.sh"; then
  fail "the template holds a placeholder the test does not know: $(grep -o '@[A-Z_]*@' "$work/run.sh" | head -1)"
fi

wine_failed='echo "0024:err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018" >&2; exit 1'

# check NAME EXPECTED-STARTS EXPECTED-STATUS EXPECTED-STDOUT EXPECTED-STDERR-LINE...: runs
# the script with two arguments (one with a space) and compares.
check() {
  local name=$1 starts=$2 status=$3 stdout=$4
  shift 4
  rm -f "$work/starts"
  WORK=$work "$work/run.sh" test.exe "an argument" >"$work/out" 2>"$work/err"
  local got=$?
  [ "$(cat "$work/starts" 2>/dev/null)" = "$starts" ] ||
    fail "$name: wine started $(cat "$work/starts" 2>/dev/null || echo 0) times, not $starts"
  [ "$got" = "$status" ] || fail "$name: status $got, not $status"
  [ "$(cat "$work/out")" = "$stdout" ] || fail "$name: standard output \"$(cat "$work/out")\", not \"$stdout\""
  for line in "$@"; do
    grep -qxF -- "$line" "$work/err" || fail "$name: no line \"$line\" on standard error, which held: $(cat "$work/err")"
  done
}

rm -f "$work"/start-*
echo 'echo "ran $1/$2"; echo "note" >&2; echo "WINEDEBUG=$WINEDEBUG WINEPATH=$WINEPATH" >&2; exit 0' >"$work/start-any"
check "a test that passes" 1 0 "ran test.exe/an argument" "note" \
  "WINEDEBUG=-all,err+virtual WINEPATH=Z:/gcc;Z:/usr/x86_64-w64-mingw32/lib"

echo 'echo "[  FAILED  ] a test"; echo "assertion" >&2; exit 1' >"$work/start-any"
check "a test that fails" 1 1 "[  FAILED  ] a test" "assertion"

echo 'echo "crashed" >&2; exit 3' >"$work/start-any"
check "a test that fails with wine's other words" 1 3 "" "crashed"

echo "$wine_failed" >"$work/start-1"
echo 'echo "ran $1"; exit 0' >"$work/start-any"
check "wine fails to start the program once" 2 0 "ran test.exe" \
  "0024:err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018"

echo 'echo "ran $1"; exit 1' >"$work/start-any"
check "wine fails to start a program that then fails" 2 1 "ran test.exe"

echo "$wine_failed" >"$work/start-any"
check "wine fails to start the program twice" 2 1 ""

rm -f "$work/start-1"
echo 'echo "wine: failed to map the shared user data: c0000018" >&2; exit 0' >"$work/start-any"
check "a test that passes with that line on its standard error" 1 0 ""

[ "$failures" -eq 0 ] || { echo "$failures checks failed" >&2; exit 1; }
echo "all checks passed"
