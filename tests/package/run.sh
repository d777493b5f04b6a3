#!/bin/sh
# Installs the build tree into a fresh prefix, then builds and runs a small
# project that finds the package and links strlib::strlib and strlib::harness.
# A cross build passes its toolchain file and its emulator (words joined by |).
# The environment carries the build's configuration and its compiler and
# linker flags (WRENFOLD_CONFIG, WRENFOLD_CXXFLAGS, WRENFOLD_LDFLAGS), which the
# consumer is built with too.
set -eu
build=$1 consumer=$2 work=$3 compiler=$4 toolchain=${5:-} emulator=$(printf '%s' "${6:-}" | tr '|' ' ')
rm -rf "$work"
config=${WRENFOLD_CONFIG:-}
cmake --install "$build" --prefix "$work/prefix" ${config:+--config "$config"}
$emulator "$work/prefix/bin/string_pointer_tests" >/dev/null
cmake -S "$consumer" -B "$work/build" -Dstrlib_DIR="$(dirname "$(find "$work/prefix" -name strlibConfig.cmake)")" \
  -DCMAKE_CXX_COMPILER="$compiler" ${toolchain:+-DCMAKE_TOOLCHAIN_FILE="$toolchain"} ${config:+-DCMAKE_BUILD_TYPE="$config"} \
  -DCMAKE_CXX_FLAGS="${WRENFOLD_CXXFLAGS:-}" -DCMAKE_EXE_LINKER_FLAGS="${WRENFOLD_LDFLAGS:-}"
cmake --build "$work/build"
$emulator "$work/build/consumer"
