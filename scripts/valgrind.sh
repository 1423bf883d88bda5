#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the core and command-line test programs under Valgrind's memcheck:
# any invalid read or write, use of uninitialised memory or definite leak
# fails the script. Uses the default build (it has debug info). Known
# reports about third-party code are in tests/sanitizers/valgrind.supp.
#
#   scripts/valgrind.sh [TEST-PROGRAM-NAME...]   default: every core and CLI test
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }

cmake --preset default >/dev/null
cmake --build --preset default --parallel "${ZORVIK_JOBS:-4}"

tests=build/default/tests
if (($#)); then
  programs=()
  for name in "$@"; do programs+=("$(find "$tests" -type f -name "$name" -perm -u+x | head -1)"); done
else
  # The core areas and the command line; the window and the sound engine
  # run Qt and FluidSynth, whose own allocations are not ours to judge here.
  mapfile -t programs < <(find "$tests"/{common,morse,generator,settings,check,competition,persistence} \
    "$tests"/fuzz "$tests"/reliability -maxdepth 1 -type f -perm -u+x \
    \( -name '*_test' -o -name '*_tests' -o -name 'replay_*' \) ! -name '*_sound_test' ! -name '*_window_test' \
    2>/dev/null | sort)
fi

mkdir -p build/valgrind
failed=0
for program in "${programs[@]}"; do
  name=$(basename "$program")
  log=build/valgrind/$name.log
  rm -f "$log" "$log".*
  args=()
  case "$name" in
    # Valgrind computes x87 long double in 64-bit precision, so the tests that
    # hold our extended arithmetic against the hardware cannot pass under it.
    common_test) args=(--gtest_filter=-ExtendedHardware.*) ;;
    replay_*) args=("tests/fuzz/corpus/${name#replay_}") ;;
  esac
  if valgrind --tool=memcheck --suppressions=tests/sanitizers/valgrind.supp --leak-check=full --show-leak-kinds=definite,indirect \
      --errors-for-leak-kinds=definite,indirect --error-exitcode=99 --track-origins=yes \
      --trace-children=yes --trace-children-skip='*/python3*,*/sh,*/bash' \
      --log-file="$log.%p" "$program" "${args[@]}" >"$log" 2>&1; then
    summary=$(cat "$log".* | grep -h 'ERROR SUMMARY' | awk '{s += $4} END {print s + 0}')
    echo "$name: clean ($summary errors)"
  else
    echo "$name: FAILED, see $log and $log.*" >&2
    failed=1
  fi
done
# The command-line tests, with every run of zorvik-cli under memcheck.
if ((!$#)); then
  wrapper=build/valgrind/zorvik-cli
  cat >"$wrapper" <<WRAPPER
#!/bin/sh
exec valgrind --tool=memcheck --suppressions=$root/tests/sanitizers/valgrind.supp --leak-check=full \\
  --errors-for-leak-kinds=definite,indirect --error-exitcode=99 --log-file=$root/build/valgrind/cli/%p.log \\
  $root/build/default/app/zorvik-cli "\$@"
WRAPPER
  chmod +x "$wrapper"
  # Writable by all: one test runs the tool as an unprivileged user.
  rm -rf build/valgrind/cli
  mkdir -m 1777 build/valgrind/cli
  for script in tests/cli/test_*.py tests/reliability/test_cli_files.py; do
    if /usr/bin/python3 "$script" "$root/$wrapper" >"build/valgrind/$(basename "$script").log" 2>&1 &&
        ! grep -L 'ERROR SUMMARY: 0 errors' build/valgrind/cli/*.log | grep -q .; then
      echo "$(basename "$script") with zorvik-cli: clean"
    else
      echo "$(basename "$script") with zorvik-cli: FAILED, see build/valgrind/" >&2
      failed=1
    fi
  done
fi
exit "$failed"
