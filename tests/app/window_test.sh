#!/bin/bash
# Starts a `zandor` program as a player would, in a real window on a virtual desktop.
set -euo pipefail
game=$(realpath "$1")

fail() {
    echo "window test: $1" >&2
    cat "$home/log" >&2
    exit 1
}

# expect_exit STATUS TEXT COMMAND...
expect_exit() {
    local wanted=$1 text=$2 status=0
    shift 2
    timeout 60 "$@" >"$home/log" 2>&1 || status=$?
    [ "$status" = "$wanted" ] && grep -q -- "$text" "$home/log" || fail "'$*' ended with $status"
}

# eventually COMPLAINT COMMAND...
eventually() {
    local complaint=$1 tries
    shift
    for ((tries = 0; tries < 120; ++tries)); do
        "$@" && return
        sleep 0.5
    done
    cp complaints log
    fail "$complaint"
}

shows_a_picture() {
    window=$(xdotool search --name '^Zandor$' | head -n 1) && [ "$(import -window "$window" -format %k info:)" -gt 1000 ]
}

# The first click is on the guest button; the second is where the consent and the guest popups are confirmed.
logs_in() {
    xdotool mousemove --window "$window" 270 890 click 1 sleep 0.5 mousemove --window "$window" 270 678 click 1
    grep -qs '"name":"install"' data/device/analytics.jsonl
}

if [ "${2:-}" != --on-desktop ]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' "$0" "$game" --on-desktop
fi

home=$(mktemp -d)
player=
trap '[ -z "$player" ] || kill -9 "$player"; rm -rf "$home"' EXIT
cd "$home"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$home

expect_exit 2 Usage "$game" --no-such-option
expect_exit 2 WIDTHxHEIGHT "$game" --size tall
expect_exit 1 'make gallery' env -u DISPLAY "$game" --data-dir data

"$game" --data-dir data --size 540x960 2>complaints &
player=$!
eventually "the window shows no picture" shows_a_picture
eventually "clicking does not lead through a guest's login" logs_in
expect_exit 1 'Another copy' "$game" --data-dir data

kill -TERM "$player"
status=0
wait "$player" || status=$?
player=
cp complaints log
[ "$status" = 0 ] || fail "closing the game ended with $status"
# A change of focus is always logged as an error.
! grep -E '^(Exception|Error|Assert):' log | grep -qv OnApplicationFocus || fail "the game logged a failure"

# A world that the built-in server cannot open is explained in the window, which quits from its button, and the file is
# left as it was.
mkdir damaged
head -c 65536 /dev/urandom >damaged/world.sqlite
cp damaged/world.sqlite rubbish
"$game" --data-dir damaged --size 540x960 2>complaints &
player=$!
eventually "a damaged world shows no window" shows_a_picture
xdotool mousemove --window "$window" 270 894 click 1
eventually "the window's button does not quit" eval '! kill -0 "$player" 2>/dev/null'
status=0
wait "$player" || status=$?
player=
cp complaints log
[ "$status" = 1 ] || fail "quitting over a damaged world ended with $status"
grep -q "$home/damaged/world.sqlite cannot be opened" log || fail "the damaged world's file is not named"
cmp -s rubbish damaged/world.sqlite || fail "the damaged world was changed"
echo "window test: passed"
