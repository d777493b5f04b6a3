#!/bin/sh
# Runs the probe program with the shared object preloaded: through the
# environment natively, by qemu-user's -E for the guest alone, or by the
# target's dynamic linker's options (words of the emulator joined by |). The
# preload list is split at spaces, so it names the object alone and the
# library path its folder.
set -eu
. "$(dirname "$0")/consumer.sh"
emulator=$(printf '%s' "$1" | tr '|' ' ') probe=$2 preload=$3
folder=$(dirname "$preload") object=$(basename "$preload")
case "$emulator" in
  "") preloaded "$preload" "$probe" "$preload" ;;
  qemu-*) exec $emulator -E LD_LIBRARY_PATH="$folder" -E LD_PRELOAD="$object" "$probe" "$preload" ;;
  *) exec $emulator --library-path "$folder" --preload "$object" "$probe" "$preload" ;;
esac
