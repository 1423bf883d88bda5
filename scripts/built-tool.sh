# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run a program of the build, after they set
# $root: built_tool PATH prints build/default/PATH, or stops with what to
# do when it has not been built.
built_tool() {
  local tool="$root/build/default/$1"
  if [ ! -x "$tool" ]; then
    echo "$tool is missing: build first (bash scripts/setup.sh build)." >&2
    exit 1
  fi
  echo "$tool"
}
