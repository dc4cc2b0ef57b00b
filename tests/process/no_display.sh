#!/usr/bin/env bash
# Without any display the game says so in one line and exits with status 1,
# never aborting or leaving a core dump.
set -u
game=$1
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" 2>&1)
status=$?
lines=$(printf '%s\n' "$out" | grep -c .)
if [[ $status -ne 1 ]]; then
    echo "expected exit status 1, got $status: $out"
    exit 1
fi
if [[ $lines -ne 1 || $out != *"no display"* ]]; then
    echo "expected one line about the missing display, got: $out"
    exit 1
fi
echo "ok: $out"
