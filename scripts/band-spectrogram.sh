#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The spectrogram of a band preset for the guides: twenty seconds of the
# automatic text 0417 exported on the preset, drawn by sox.
#   bash scripts/band-spectrogram.sh [PRESET]   (default evening40)
# writes docs/band-PRESET.png. Needs the build and sox.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/built-tool.sh"
cli=$(built_tool app/zorvik-cli)
preset=${1:-evening40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" export --quiet --rate 48000 --number 0417 --groups 12 --speed 90 --band-preset "$preset" -o "$work/band.wav"
sox "$work/band.wav" -n remix 1 trim 0 20 rate 4000 \
  spectrogram -x 1000 -y 257 -z 80 -t "Band preset $preset, text 0417" -o "$root/docs/band-$preset.png"
echo "Wrote docs/band-$preset.png"
