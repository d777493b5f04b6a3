#!/bin/sh
# Runs the probe program with the shared object preloaded: through the
# environment natively, by qemu-user's -E for the guest alone, or by the
# target's dynamic linker's --preload (words of the emulator joined by |).
set -eu
emulator=$(printf '%s' "$1" | tr '|' ' ') probe=$2 preload=$3
case "$emulator" in
  "") LD_PRELOAD=$preload exec "$probe" "$preload" ;;
  qemu-*) exec $emulator -E LD_PRELOAD="$preload" "$probe" "$preload" ;;
  *) exec $emulator --preload "$preload" "$probe" "$preload" ;;
esac
