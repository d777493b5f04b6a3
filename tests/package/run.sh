#!/bin/sh
# Installs the build tree into a fresh prefix, then builds and runs a small
# project that finds the package and links strlib::strlib and strlib::harness.
# A cross build passes its toolchain file and its emulator (words joined by |).
set -eu
build=$1 consumer=$2 work=$3 compiler=$4 toolchain=${5:-} emulator=$(printf '%s' "${6:-}" | tr '|' ' ')
rm -rf "$work"
cmake --install "$build" --prefix "$work/prefix"
$emulator "$work/prefix/bin/string_pointer_tests" >/dev/null
cmake -S "$consumer" -B "$work/build" -Dstrlib_DIR="$(dirname "$(find "$work/prefix" -name strlibConfig.cmake)")" \
  -DCMAKE_CXX_COMPILER="$compiler" ${toolchain:+-DCMAKE_TOOLCHAIN_FILE="$toolchain"}
cmake --build "$work/build"
$emulator "$work/build/consumer"
