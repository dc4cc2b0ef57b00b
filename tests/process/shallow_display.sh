#!/usr/bin/env bash
# On a display of 8-bit colour, where Qt cannot paint, the game says so in one
# line and exits with status 1 instead of showing a black window.
set -u
game=$1
scratch=$(mktemp -d)
exec {numbers}<> <(:)
Xvfb -displayfd "$numbers" -screen 0 800x600x8 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
read -r -t 10 number <&"$numbers" || { echo "Xvfb did not start"; exit 1; }
out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$number" XDG_RUNTIME_DIR="$scratch" \
    timeout 20 "$game" 2>&1)
status=$?
if [[ $status -ne 1 || $(grep -c . <<<"$out") -ne 1 || $out != *"8-bit colour"* ]]; then
    echo "expected one line about the 8-bit display and status 1, got status $status: $out"
    exit 1
fi
echo "ok: $out"
