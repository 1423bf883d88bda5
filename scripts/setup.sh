#!/usr/bin/env bash
# Sets Zorvik up on Debian 12 from a fresh clone: installs the packages that
# are missing, builds, and then either starts the program or runs every test.
#
#   scripts/setup.sh run    install, build, start the program
#   scripts/setup.sh test   install, build, run the whole test suite, then
#                           again under AddressSanitizer and UBSan, then
#                           every fuzz target for 20 seconds
#   scripts/setup.sh build  install and build only
set -euo pipefail

mode=${1:-build}
case "$mode" in
  run|test|build) ;;
  *) echo "usage: $0 run|test|build" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libfluidsynth-dev libsndfile1-dev libsamplerate0-dev
  timgm6mb-soundfont fonts-dejavu-core fonts-liberation2
  libgtest-dev libgmock-dev libbenchmark-dev
  python3-mido multimon-ng sox fluidsynth xvfb xauth
  librsvg2-bin desktop-file-utils appstream lintian man-db
  clang libclang-rt-14-dev valgrind time
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
cmake --preset default
cmake --build --preset default --parallel "$jobs"

case "$mode" in
  run)
    window="$root/build/default/app/zorvik"
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
      echo "No display to show the window on: run this from a desktop session (or under xvfb-run)." >&2
      exit 1
    fi
    # Started through sudo, the window belongs to the user who asked, so that
    # their settings and their sound server are the ones used.
    if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
      user_id=$(id -u "$SUDO_USER")
      export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/run/user/$user_id}"
      exec sudo -u "$SUDO_USER" -H \
        --preserve-env=DISPLAY,XAUTHORITY,WAYLAND_DISPLAY,XDG_RUNTIME_DIR,QT_QPA_PLATFORM "$window"
    fi
    exec "$window" ;;
  test)
    ctest --preset default --parallel "$jobs"
    cmake --preset asan
    cmake --build --preset asan --parallel "$jobs"
    ctest --preset asan --parallel "$jobs"
    if command -v clang++ >/dev/null; then
      ZORVIK_JOBS=$jobs ZORVIK_FUZZ_PARALLEL=$((jobs < 4 ? jobs : 4)) scripts/fuzz.sh 20
    else
      echo "clang++ not found: the fuzz targets were not run" >&2
      exit 1
    fi ;;
esac
