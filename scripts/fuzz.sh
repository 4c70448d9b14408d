#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang in build-fuzz (coverage, AddressSanitizer and
# UndefinedBehaviorSanitizer on every library they link), replays their seed corpora, then
# fuzzes each target for a bounded time and prints what it ran.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET]      (default 20, or $FUZZ_SECONDS)
#
# A crash, a leak, a hang (10 s per input) or a sanitizer report fails the script; the
# input is kept in build-fuzz/fuzz-artifacts/ and the command to replay it is printed. Such
# an input belongs in tests/fuzz/corpus/<target>/ once the fault is mended.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-${FUZZ_SECONDS:-20}}
build=build-fuzz
artifacts=$build/fuzz-artifacts

cmake --preset fuzz >/dev/null

# target | corpus folder under tests/fuzz/corpus | largest input | dictionary
table=(
  "fuzz-hand-value|hand_value|256|"
  "fuzz-settings-startup|settings_startup|1024|tests/fuzz/settings.dict"
  "fuzz-replay-session|replay_session|4096|tests/fuzz/replay.dict"
  "fuzz-replay-input|replay_input|4096|tests/fuzz/replay.dict"
)
targets=()
for row in "${table[@]}"; do
  targets+=("${row%%|*}")
  IFS='|' read -r _ corpus _ _ <<<"$row"
  # A seed corpus that is empty or missing would replay nothing and pass.
  if [ -z "$(find "tests/fuzz/corpus/$corpus" -type f -print -quit 2>/dev/null)" ]; then
    echo "fuzz: the seed corpus tests/fuzz/corpus/$corpus holds no input" >&2
    exit 1
  fi
done
cmake --build "$build" --target "${targets[@]}"

ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 ctest --test-dir "$build" -R '^fuzz-.*-corpus$' --no-tests=error \
  --output-on-failure

mkdir -p "$artifacts"

# One target; its exit status is left in $artifacts/$name.status.
fuzz_one() {
  local name=$1 corpus=$2 max_len=$3 dict=$4
  local work log status=0
  work=$(mktemp -d)
  log=$artifacts/$name.log
  local args=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -max_len="$max_len"
    -print_final_stats=1 -artifact_prefix="$artifacts/$name-")
  [ -n "$dict" ] && args+=(-dict="$dict")
  # New inputs go to the scratch folder; the checked-in seeds are only read.
  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 "$build/bin/$name" "${args[@]}" "$work" \
    "tests/fuzz/corpus/$corpus" >"$log" 2>&1 || status=$?
  rm -rf "$work"
  echo "$status" >"$artifacts/$name.status"
}

# The targets run side by side: the wall time is that of one target.
for row in "${table[@]}"; do
  IFS='|' read -r name corpus max_len dict <<<"$row"
  fuzz_one "$name" "$corpus" "$max_len" "$dict" &
done
wait

summary=()
failed=0
for row in "${table[@]}"; do
  name=${row%%|*}
  log=$artifacts/$name.log
  status=$(cat "$artifacts/$name.status")
  figure() { sed -n "s/^stat::$1: *//p" "$log" | tail -1; }
  line="$name: ${seconds} s, $(figure number_of_executed_units) executions \
($(figure average_exec_per_sec)/s), $(figure new_units_added) new inputs, peak \
$(figure peak_rss_mb) MB"
  if [ "$status" -ne 0 ]; then
    failed=1
    tail -40 "$log" >&2
    line="$line: FAILED (status $status); replay: $build/bin/$name $artifacts/$name-*"
  fi
  summary+=("$line")
done

printf '%s\n' "${summary[@]}"
exit "$failed"
