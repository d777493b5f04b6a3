#!/bin/sh
# Installs the build tree into a fresh prefix, moves the prefix elsewhere, and
# builds and runs the consumer with the compiler alone and pkg-config's flags.
# A cross build passes its emulator (words joined by |). The environment
# carries the build's configuration and flags, as for run.sh.
set -eu
. "$(dirname "$0")/consumer.sh"
build=$1 consumer=$2 work=$3 compiler=$4 emulator=$(printf '%s' "${5:-}" | tr '|' ' ')
rm -rf "$work"
config=${WRENFOLD_CONFIG:-}
cmake --install "$build" --prefix "$work/prefix" ${config:+--config "$config"}
mv "$work/prefix" "$work/moved"
PKG_CONFIG_LIBDIR=$(dirname "$(find "$work/moved" -name strlib.pc)")
export PKG_CONFIG_LIBDIR
build_with_pkg_config "$consumer/main.cpp" "$work/consumer"
$emulator "$work/consumer"
