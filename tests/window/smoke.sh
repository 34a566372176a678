#!/usr/bin/env bash
# Installs the release build in a temporary folder and starts it there, in a real window on a virtual display.
set -euo pipefail
root=$(readlink -f "$(dirname "$0")/../..")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAILED: $1" >&2
    cat game.log >&2 2>/dev/null
    exit 1
}

# await WHAT COMMAND…
await() {
    for _ in {1..600}; do
        "${@:2}" && return
        sleep 0.1
    done
    fail "$1"
}

# refuses WORDS COMMAND…: it must fail, with one line that holds the words.
refuses() {
    local said
    if said=$(timeout 60 "${@:2}" 2>&1); then fail "it ran in spite of: $1"; fi
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "expected one line about '$1', got: $said"
}

has_window() { window=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null); }
# The display keeps its pixels in a file. A blank window is a handful of colours; a drawn one is thousands.
has_drawn() { (($(od -An -v -tx4 -w4 -j4096 Xvfb_screen0 | sort -u | wc -l) > 2000)); }

cmake --install "$root/build/release" --prefix "$work/installed" >/dev/null
mkdir -p alone/bin
cp "$root/build/release/velmora" alone/bin
export XDG_DATA_HOME=$work/data
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
save=$XDG_DATA_HOME/Velmora/vesk.json

refuses "no display" "$root/build/release/velmora"
refuses "assets are missing" alone/bin/velmora

Xvfb -displayfd 3 -screen 0 800x600x24 -fbdir "$work" -nolisten tcp -noreset 3>display 2>/dev/null &
await "the virtual display did not start" test -s display
export DISPLAY=":$(<display)"

# The game goes on without a sound device, and nothing that it sends leaves the machine.
export http_proxy=http://127.0.0.1:1
for run in "TERM dummy $root/build/release/velmora" "INT none installed/bin/velmora"; do
    read -r signal audio game <<<"$run"
    rm -rf "$XDG_DATA_HOME"
    SDL_AUDIODRIVER=$audio "$game" 2>game.log &
    pid=$!
    await "no window appeared" has_window
    await "the window stayed blank" has_drawn
    refuses "another copy" "$game"
    xdotool windowsize "$window" 500 400 mousemove --window "$window" 250 200 click 1 click 4

    ! grep -qs lastAppData "$save" || fail "the game was suspended while it ran"
    kill "-$signal" "$pid"
    wait "$pid" || fail "SIG$signal ended the game with status $?"
    grep -q lastAppData "$save" || fail "SIG$signal did not save"
done
echo "The game starts, draws and saves in a real window."
