#!/usr/bin/env bash
# The command line as a desktop program's: --version and --help print and end
# with status 0 without any display, an unknown option or an argument is
# refused with status 1, and Qt's own options are honoured.
#   command_line.sh GAME VERSION COPYRIGHT
set -u
game=$1 version=$2
# What GNU programs print for --version: the version, the copyright, the
# licence and that there is no warranty.
notice="whiskerdash $version
Copyright (C) $3
License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law."
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch

# Runs the game without any display; leaves its status, stdout and stderr.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
    out=$(<"$scratch/out") err=$(<"$scratch/err")
}

for option in --version -v "--help --version"; do
    run $option
    [[ $status == 0 && $out == "$notice" && -z $err ]] ||
        fail "$option: status $status, stdout '$out', stderr '$err'"
done
for option in --help -h; do
    run "$option"
    [[ $status == 0 && $out == Usage:*"[options]"* && $out == *--version* && -z $err ]] ||
        fail "$option: status $status, stdout '$out', stderr '$err'"
done
# Qt's options, those of its application objects and of its X11 platform, are
# not the game's to explain, and do not stop the version.
for option in "-style fusion" "-stylesheet s.qss" "-platform offscreen" "-platformpluginpath /p" \
    "-platformtheme gtk3" "-plugin evdevtouch" "-qwindowgeometry 800x600" "-qwindowtitle T" \
    "-qwindowicon i.png" "-geometry 800x600+10+10" "-title T" "-icon i.png" "-session s" \
    "-display :9" "-name wd" "-visual TrueColor" "--style fusion" -reverse -widgetcount \
    -testability -nograb -dograb -sync; do
    # Each option and its value are two words.
    run $option --version
    [[ $status == 0 && $out == "$notice" ]] || fail "$option --version: status $status, '$out$err'"
done

refused() {
    local wanted=$1; shift
    run "$@"
    [[ $status == 1 && -z $out && $err == "$wanted" ]] ||
        fail "$*: status $status, stdout '$out', stderr '$err', expected status 1 and '$wanted'"
}
refused "whiskerdash: Unknown option 'bogus'." --bogus
refused "whiskerdash: Unknown option 'x'." -x --version
refused "whiskerdash: Missing value after '-platform'." -platform
refused "whiskerdash: the game takes no arguments, yet was given 'race.txt'." race.txt

# A display named on the command line is the one to open, whatever DISPLAY
# says: the game tries it rather than saying there is none. No X server has a
# number this high, so the try ends at once.
run -display :65534
[[ $err != *"no display found"* && $err == *":65534"* ]] ||
    fail "-display :65534: status $status, stderr '$err'"

# Qt's offscreen platform needs no display: the game starts on it and plays
# until it is asked to stop.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" -platform offscreen >"$scratch/out" 2>&1 &
pid=$!
sleep 2
if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid"
    wait "$pid"
    status=$?
    [[ $status == 143 ]] || fail "-platform offscreen: status $status after SIGTERM: $(<"$scratch/out")"
else
    wait "$pid"
    fail "-platform offscreen: the game ended at once with status $?: $(<"$scratch/out")"
fi

((failures == 0)) || exit 1
echo "ok: --version, --help, refusals and -platform offscreen"
