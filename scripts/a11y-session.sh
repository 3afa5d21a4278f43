#!/usr/bin/env bash
# Runs a command beside the demo on a private desktop with assistive technology enabled: a
# session bus of its own (dbus-run-session), an X server (Xvfb) with a window manager, the
# accessibility bus and its registry (at-spi2-core), and plushdemo with a fixed drive table.
#   scripts/a11y-session.sh BUILD_DIR COMMAND [ARGS...]
# The command finds the demo's process id in PLUSH_DEMO_PID. Every wait has a limit; the
# whole session is killed after A11Y_SESSION_SECONDS (120 by default).
set -euo pipefail

build=${1:?usage: a11y-session.sh BUILD_DIR COMMAND [ARGS...]}
shift
[ $# -gt 0 ] || { echo "a11y-session: no command given" >&2; exit 2; }

need() {
    command -v "$1" >/dev/null 2>&1 || [ -x "$1" ] || { echo "a11y-session: $1 is missing (install $2; scripts/deps.sh does)" >&2; exit 1; }
}

if [ -z "${PLUSH_A11Y_INNER:-}" ]; then
    need dbus-run-session dbus-bin
    export PLUSH_A11Y_INNER=1
    # The bus daemon and what it starts get no standard output of ours (a service that
    # outlives the session would hold a reader of it open); the command gets it back.
    exec 4>&1 5>&2
    exec timeout -s KILL "${A11Y_SESSION_SECONDS:-120}" dbus-run-session -- "$0" "$build" "$@" >/dev/null 2>&1
fi
exec 1>&4 2>&5 4>&- 5>&-
# No settings service: the bus launcher reads its defaults.
export GSETTINGS_BACKEND=memory

launcher=""
registry=""
for dir in /usr/libexec /usr/lib/at-spi2-core /usr/lib/x86_64-linux-gnu/at-spi2-core; do
    [ -z "$launcher" ] && [ -x "$dir/at-spi-bus-launcher" ] && launcher="$dir/at-spi-bus-launcher"
    [ -z "$registry" ] && [ -x "$dir/at-spi2-registryd" ] && registry="$dir/at-spi2-registryd"
done
[ -n "$launcher" ] || { echo "a11y-session: at-spi-bus-launcher is missing (install at-spi2-core)" >&2; exit 1; }
[ -n "$registry" ] || { echo "a11y-session: at-spi2-registryd is missing (install at-spi2-core)" >&2; exit 1; }
need Xvfb xvfb
need openbox openbox
need dbus-send dbus-bin
demo="$build/bin/plushdemo"
[ -x "$demo" ] || { echo "a11y-session: $demo is not built" >&2; exit 1; }

pids=()
demo_pid=""
cleanup() {
    # The demo first, while its X server is still there (it cannot end cleanly without one).
    if [ -n "$demo_pid" ]; then
        kill "$demo_pid" 2>/dev/null || true
        for ((i = 0; i < 30; i++)); do kill -0 "$demo_pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$demo_pid" 2>/dev/null || true
    fi
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

has_owner() { # BUS-ARGS NAME
    dbus-send "$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$2" 2>/dev/null | grep -q 'boolean true'
}

log=$(mktemp -d)
exec 3>"$log/display"
# Each process of the session has the session's limit too, so none outlives a session killed.
limit="timeout -s KILL ${A11Y_SESSION_SECONDS:-120}"
$limit Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$log/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
wait_for 100 test -s "$log/display" || { echo "a11y-session: Xvfb did not start" >&2; cat "$log/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$log/display")"
$limit openbox --sm-disable >"$log/openbox.log" 2>&1 &
pids+=($!)

$limit "$launcher" >"$log/launcher.log" 2>&1 &
pids+=($!)
wait_for 100 has_owner --session org.a11y.Bus || { echo "a11y-session: the accessibility bus did not start" >&2; cat "$log/launcher.log" >&2; exit 1; }
address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
$limit "$registry" >"$log/registry.log" 2>&1 &
pids+=($!)
wait_for 100 has_owner "--bus=$address" org.a11y.atspi.Registry || { echo "a11y-session: the registry did not start" >&2; cat "$log/registry.log" >&2; exit 1; }
# Assistive technology on; PLUSH_A11Y_ENABLE=0 turns it off, for a command that turns it on itself
# (the launcher may start with it on).
enabled=true
[ "${PLUSH_A11Y_ENABLE:-1}" = 0 ] && enabled=false
for property in IsEnabled ScreenReaderEnabled; do
    [ "$property" = ScreenReaderEnabled ] && [ "$enabled" = true ] && continue
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status "string:$property" "variant:boolean:$enabled" >/dev/null
done

"$demo" --drives 'c=System,d=Data,e=USB STICK:removable,f=DVD:optical,n=Share:network' >"$log/demo.log" 2>&1 &
demo_pid=$!
export PLUSH_DEMO_PID=$demo_pid
# Should the session be killed, the demo still ends by the session's limit.
(sleep "${A11Y_SESSION_SECONDS:-120}"; kill -KILL "$demo_pid" 2>/dev/null) >/dev/null 2>&1 &
pids+=($!)

status=0
"$@" || status=$?
if ! kill -0 "$demo_pid" 2>/dev/null; then
    echo "a11y-session: plushdemo ended early:" >&2
    cat "$log/demo.log" >&2
    status=1
fi
rm -rf "$log"
exit $status
