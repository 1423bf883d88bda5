#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a screenshot of every page of the window under Xvfb: the Russian
# window at 100 % into docs/screenshots/ and at 200 % into
# docs/screenshots/200/, the English one at 100 % into docs/screenshots/en/.
# The page «Статистика» shows the sample history of scripts/sample-history.sh,
# made in a data folder of its own that is removed afterwards.
# Build first (scripts/setup.sh build). With "en" only the English set.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/built-tool.sh"
tool=$(built_tool tests/ui/zorvik_screenshots)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
history="$data/Varnel/Zorvik/history.sqlite"
bash "$root/scripts/sample-history.sh" "$history" >/dev/null

shoot() { # SCALE FOLDER LANGUAGE
  XDG_DATA_HOME="$data" QT_SCALE_FACTOR="$1" xvfb-run -a -s "-screen 0 1280x1024x24" "$tool" "$2" "$3" "$history"
}

if [ "${1:-}" != en ]; then
  shoot 1 "$root/docs/screenshots" ru
  shoot 2 "$root/docs/screenshots/200" ru
fi
shoot 1 "$root/docs/screenshots/en" en
echo "Screenshots in $root/docs/screenshots"
