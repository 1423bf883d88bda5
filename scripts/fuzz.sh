#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets (preset "fuzz", clang) and runs each for a
# given time, at most four at once. Each works on its own copy of its seed
# corpus under build/fuzz/work/<target>, so the repository's corpus stays
# small; an input that breaks a target is kept in build/fuzz/artifacts/ and
# the script fails. CPU seconds per target are printed at the end (and added
# to build/fuzz/cpu-seconds.txt).
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]    default: 20 seconds, every target
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

seconds=${1:-20}
shift || true
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: $0 [SECONDS] [TARGET...]" >&2
  exit 2
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "${ZORVIK_JOBS:-4}" --target fuzzers

bin=build/fuzz/tests/fuzz
if (($#)); then
  targets=("$@")
else
  targets=()
  for corpus in tests/fuzz/corpus/*/; do
    name=$(basename "$corpus")
    [ -x "$bin/fuzz_$name" ] && targets+=("$name")
  done
fi

mkdir -p build/fuzz/artifacts build/fuzz/logs
parallel=${ZORVIK_FUZZ_PARALLEL:-4}

run_one() {
  local name=$1 work=build/fuzz/work/$1 log=build/fuzz/logs/$1.log
  mkdir -p "$work"
  cp -n tests/fuzz/corpus/"$name"/* "$work"/ 2>/dev/null || true
  local status=0
  # GNU time reports the CPU seconds of the fuzzer itself.
  /usr/bin/time -f "%U %S" -o "build/fuzz/logs/$name.time" \
    env ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$bin/fuzz_$name" "$work" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$name-" \
    >"$log" 2>&1 || status=$?
  read -r user sys <"build/fuzz/logs/$name.time"
  local cpu
  cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.0f", u + s }')
  echo "$name $cpu" >>build/fuzz/cpu-seconds.txt
  echo "$status" >"build/fuzz/logs/$name.status"
  if ((status)); then
    echo "fuzz_$name FAILED after ${cpu} CPU s; log: $log" >&2
    grep -E 'ERROR|invariant|Test unit written' "$log" >&2 || true
    return 1
  fi
  echo "fuzz_$name ok: ${cpu} CPU s, $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | awk '{print $2}') runs"
}

for name in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= parallel)); do
    wait -n || true
  done
  rm -f "build/fuzz/logs/$name.status"
  run_one "$name" &
done
wait
failed=0
for name in "${targets[@]}"; do
  [ "$(cat "build/fuzz/logs/$name.status" 2>/dev/null)" = 0 ] || failed=1
done
exit "$failed"
