#!/bin/sh
# Installs the build tree into a fresh prefix, then configures, builds and
# runs tests/package/components with each component alone, with two, and with
# none (all of them). A cross build passes its toolchain file and its emulator
# (words joined by |); the environment is that of run.sh.
set -eu
. "$(dirname "$0")/consumer.sh"
build=$1 consumer=$2 work=$3 compiler=$4 toolchain=${5:-} emulator=$(printf '%s' "${6:-}" | tr '|' ' ')
rm -rf "$work"
config=${WRENFOLD_CONFIG:-}
cmake --install "$build" --prefix "$work/prefix" ${config:+--config "$config"} >/dev/null
installed_dlls "$work/prefix"
package=$(dirname "$(find "$work/prefix" -name strlibConfig.cmake)")
# Windows has no preload object (WRENFOLD_PRELOAD=OFF).
preload=preload
[ "${WRENFOLD_PRELOAD:-ON}" = ON ] || preload=
for components in routines strlib $preload harness "routines;harness" ""; do
  consumer_build=$work/$(echo "${components:-all}" | tr ';' '+')
  configure_consumer "$consumer" "$consumer_build" -Dstrlib_DIR="$package" -DCOMPONENTS="$components" >/dev/null
  cmake --build "$consumer_build" >/dev/null
  for program in "$consumer_build"/uses_*; do
    [ -e "$program" ] || continue
    $emulator "$program" >/dev/null || { echo "${components:-all}: $(basename "$program") failed"; exit 1; }
  done
  echo "${components:-all}: found, with the targets it names and needs only"
done
