#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Valmoren table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a libFuzzer target for a fixed time from a seed corpus that it never writes to.
# Usage: run-fuzz.sh FUZZER SEED_DIR SECONDS [more libFuzzer options]
set -euo pipefail
fuzzer=$1 seeds=$2 seconds=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# -timeout: one input taking over 10 s is a hang; -rss_limit_mb: memory must stay bounded.
exec_status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -max_len=4096 \
  -artifact_prefix="$PWD/" -print_final_stats=1 "$@" "$scratch" "$seeds" || exec_status=$?
exit "$exec_status"
