#!/usr/bin/env bash
# Runs Orca for a test or a benchmark so that it cannot end the user's own screen reader: Orca
# refuses to start beside another Orca of the same user, and with --replace kills every one of
# them, on any display. Here it runs in a process namespace of its own, where it sees no other
# Orca, with its home and settings in the folder $1 (the run's own), and without an inherited
# accessibility bus address: it finds the accessibility bus through the caller's session bus, so
# the caller runs under a session bus of its own (dbus-run-session). Further arguments go to Orca.
#     own_orca.sh --check    status 0 where such a namespace can be made here
set -u
isolated=(unshare --user --map-current-user --pid --fork --mount-proc --kill-child)
if [ "${1:-}" = --check ]; then
  "${isolated[@]}" true 2>/dev/null
  exit
fi
home="$1"
shift
mkdir -p "$home/config" "$home/data" "$home/cache"
unset AT_SPI_BUS_ADDRESS
env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
  XDG_CACHE_HOME="$home/cache" "${isolated[@]}" orca "$@" &
# unshare holds off a plain kill while Orca lives, and Orca, the first process of its namespace,
# takes none: this script's end kills unshare, whose Orca goes with it (--kill-child).
namespace=$!
trap 'kill -KILL "$namespace" 2>/dev/null' EXIT
trap 'exit 143' TERM INT
wait "$namespace"
