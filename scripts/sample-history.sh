#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes five weeks of made-up training into a new history FILE, to show
# the page «Статистика» with something on it:
#   bash scripts/sample-history.sh FILE [LAST_DAY]
# LAST_DAY (yyyy-MM-dd) is the history's last day, yesterday by default; the
# same day always gives the same history. FILE must not exist yet. To see it
# in the window, give the window a data folder of its own:
#   bash scripts/sample-history.sh /tmp/sample/Varnel/Zorvik/history.sqlite
#   XDG_DATA_HOME=/tmp/sample build/default/app/zorvik
# Build first (scripts/setup.sh build).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/built-tool.sh"
tool=$(built_tool tests/history/zorvik_sample_history)
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: bash scripts/sample-history.sh FILE [LAST_DAY]" >&2
  exit 2
fi
mkdir -p "$(dirname "$1")"
exec "$tool" "$@"
