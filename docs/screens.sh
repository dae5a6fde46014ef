#!/usr/bin/env bash
# Draws docs/screens.png, the README's picture, from the app as it is now: a sign-in on the demo account and a
# walk through a few screens. Needs a build (./run or ./test) and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v montage >/dev/null || { echo "docs/screens.sh needs ImageMagick (apt-get install imagemagick)" >&2; exit 1; }
[[ -x build/bin/domovane-drive ]] || { echo "build the app first: ./run" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build/bin/domovane-drive --data-dir "$work/data" >/dev/null <<COMMANDS
tap confirmButton
shot $work/1.png
type mobileText 13800138000
type passwordText demo1234
tap loginButton
until text:我的家 20
wait 1
shot $work/2.png
tap text=空调
wait 1
shot $work/3.png
back
wait 1
tap topbar_right
wait 1
shot $work/4.png
back
wait 1
tap text=定时
wait 1
shot $work/5.png
tap text=指令
wait 1
shot $work/6.png
quit
COMMANDS

montage "$work"/{1,2,3,4,5,6}.png -tile 6x1 -geometry 250x445+8+8 -background '#eef1f5' "png:$work/all.png"
convert "$work/all.png" -strip -colors 200 PNG8:docs/screens.png
