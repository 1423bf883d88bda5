#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets Zorvik up on Debian 12 from a fresh clone: installs the packages that
# are missing, builds, and then either starts the program or runs every test.
#
#   scripts/setup.sh run    install the build and run-time packages, build
#                           the programs, start the window
#   scripts/setup.sh test   install those and the test tools, build
#                           everything, run the whole test suite, then again
#                           under AddressSanitizer and UBSan, then every fuzz
#                           target for 20 seconds
#   scripts/setup.sh build  as run, without starting the window
#
# Run through sudo, it installs as root but builds, tests and starts the
# window as the user who asked, so that the build folder stays theirs.
set -euo pipefail

mode=${1:-build}
case "$mode" in
  run|test|build) ;;
  *) echo "usage: $0 run|test|build" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

# What building the programs, their icons and manual pages takes.
build_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-tools-dev qt6-l10n-tools libgl-dev
  libfluidsynth-dev libsndfile1-dev libsamplerate0-dev libpulse-dev libasound2-dev libliquid-dev libfftw3-dev
  libglib2.0-dev libsqlite3-dev
  librsvg2-bin
)
# What the programs load at run time without linking it.
runtime_packages=(
  qt6-qpa-plugins libqt6sql6-sqlite qt6-translations-l10n
  timgm6mb-soundfont fonts-dejavu-core fonts-liberation2
)
# What only the tests, the benchmarks, the package check and the
# sanitizer, fuzzing and Valgrind runs need (time: scripts/fuzz.sh
# measures each target with /usr/bin/time).
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev qt6-base-private-dev
  python3-mido python3-numpy multimon-ng sox ebook2cw fluidsynth xvfb xauth
  pulseaudio pulseaudio-utils
  desktop-file-utils appstream lintian man-db
  clang libclang-rt-14-dev valgrind time
)

packages=("${build_packages[@]}" "${runtime_packages[@]}")
with_tests=OFF
if [ "$mode" = test ]; then
  packages+=("${test_packages[@]}")
  with_tests=ON
fi

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# The user the build belongs to: the one who called sudo, if anyone did.
as_user=()
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  as_user=(sudo -u "$SUDO_USER" -H)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# A build folder that an earlier run as root left behind goes back to the user.
if ((${#as_user[@]})) && [ -d build ]; then
  chown -R "$SUDO_USER:$(id -gn "$SUDO_USER")" build
fi

jobs=$(nproc)
"${as_user[@]}" cmake --preset default -DZORVIK_BUILD_TESTS=$with_tests -DZORVIK_BUILD_BENCH=$with_tests
"${as_user[@]}" cmake --build --preset default --parallel "$jobs"

case "$mode" in
  run)
    window="$root/build/default/app/zorvik"
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
      echo "No display to show the window on: run this from a desktop session (or under xvfb-run)." >&2
      exit 1
    fi
    # The window of the user who asked, with their settings and sound server.
    if ((${#as_user[@]})); then
      export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/run/user/$(id -u "$SUDO_USER")}"
      exec "${as_user[@]}" \
        --preserve-env=DISPLAY,XAUTHORITY,WAYLAND_DISPLAY,XDG_RUNTIME_DIR,QT_QPA_PLATFORM "$window"
    fi
    exec "$window" ;;
  test)
    "${as_user[@]}" ctest --preset default --parallel "$jobs"
    "${as_user[@]}" cmake --preset asan
    "${as_user[@]}" cmake --build --preset asan --parallel "$jobs"
    "${as_user[@]}" ctest --preset asan --parallel "$jobs"
    "${as_user[@]}" env ZORVIK_JOBS="$jobs" ZORVIK_FUZZ_PARALLEL=$((jobs < 4 ? jobs : 4)) scripts/fuzz.sh 20 ;;
esac
