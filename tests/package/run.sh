#!/bin/sh
# Installs the build tree into a fresh prefix, then builds and runs a small
# project that finds the package and links strlib::strlib and strlib::harness,
# and its programs that link strlib::strlib and strlib::routines together.
# A cross build passes its toolchain file and its emulator (words joined by |).
# The environment carries the build's configuration (WRENFOLD_CONFIG) and its
# compiler and linker flags, which the consumer is built with too.
set -eu
. "$(dirname "$0")/consumer.sh"
build=$1 consumer=$2 work=$3 compiler=$4 toolchain=${5:-} emulator=$(printf '%s' "${6:-}" | tr '|' ' ')
rm -rf "$work"
config=${WRENFOLD_CONFIG:-}
cmake --install "$build" --prefix "$work/prefix" ${config:+--config "$config"}
installed_dlls "$work/prefix"
$emulator "$work/prefix/bin/string_pointer_tests$exe" >/dev/null
configure_consumer "$consumer" "$work/build" -Dstrlib_DIR="$(dirname "$(find "$work/prefix" -name strlibConfig.cmake)")"
cmake --build "$work/build"
$emulator "$work/build/consumer$exe"
if [ "$exe" = .wasm ]; then
  wasm_plain_names_are_strlibs "$work/build/consumer$exe"
else
  for name in strlen memset memcpy __memcpy_chk __memset_chk; do
    defines_itself "$work/build/consumer" "$name" T || { echo "consumer: does not define $name"; exit 1; }
  done
fi
expect_one_strlib "$work/build/routines_then_strlib" "$work/build/strlib_then_routines" \
  "$work/build/words_then_strlib" "$work/build/strlib_then_words"
