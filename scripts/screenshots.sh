#!/usr/bin/env bash
# Takes a screenshot of every page of the window under Xvfb: the Russian
# window at 100 % into docs/screenshots/ and at 200 % into
# docs/screenshots/200/, the English one at 100 % into docs/screenshots/en/.
# Build first (scripts/setup.sh build). With "en" only the English set.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tool="$root/build/default/tests/ui/zorvik_screenshots"
if [ ! -x "$tool" ]; then
  echo "$tool is missing: build first (bash scripts/setup.sh build)." >&2
  exit 1
fi

shoot() { # SCALE FOLDER LANGUAGE
  QT_SCALE_FACTOR="$1" xvfb-run -a -s "-screen 0 1280x1024x24" "$tool" "$2" "$3"
}

if [ "${1:-}" != en ]; then
  shoot 1 "$root/docs/screenshots" ru
  shoot 2 "$root/docs/screenshots/200" ru
fi
shoot 1 "$root/docs/screenshots/en" en
echo "Screenshots in $root/docs/screenshots"
