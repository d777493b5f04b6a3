#!/bin/sh
# Installs the build tree into a fresh prefix and builds tests/package/embedding
# with strlib_DIR naming that install, taking the source tree in through
# add_subdirectory and through FetchContent: the dependency's
# find_package(strlib) must still take the subproject's targets (the project
# checks), the dependency's exported library configures and installs, its
# export naming strlib::routines, and the consumer's install holds nothing of
# strlib's. The program runs. A cross build passes its toolchain file and its
# emulator (words joined by |); the environment is that of run.sh.
set -eu
. "$(dirname "$0")/consumer.sh"
source=$1 build=$2 project=$3 work=$4 compiler=$5 toolchain=${6:-} emulator=$(printf '%s' "${7:-}" | tr '|' ' ')
rm -rf "$work"
config=${WRENFOLD_CONFIG:-}
cmake --install "$build" --prefix "$work/installed" ${config:+--config "$config"} >/dev/null
installed_dlls "$work/installed"
installed=$(dirname "$(find "$work/installed" -name strlibConfig.cmake)")
for via in add_subdirectory FetchContent; do
  consumer_build=$work/$via
  configure_consumer "$project" "$consumer_build" -DSTRLIB_SOURCE="$source" -Dstrlib_DIR="$installed" \
    "-DVIA_ADD_SUBDIRECTORY=$([ "$via" = add_subdirectory ] && echo ON || echo OFF)" >/dev/null
  cmake --build "$consumer_build" -j >/dev/null
  $emulator "$consumer_build/embedding" || { echo "$via: the program failed"; exit 1; }
  cmake --install "$consumer_build" --prefix "$consumer_build/prefix" >/dev/null
  export_file=$(find "$consumer_build/prefix" -name wordsTargets.cmake)
  grep -q 'INTERFACE_LINK_LIBRARIES "strlib::routines"' "$export_file" || {
    grep INTERFACE_LINK_LIBRARIES "$export_file"
    echo "$via: the consumer's export does not name strlib::routines"
    exit 1
  }
  ours=$(cd "$consumer_build/prefix" && find . -name '*strlib*' -o -name '*wrenfold*' -o -name '*harness*')
  [ -z "$ours" ] || { echo "$via: the consumer's install put down strlib's files:"; echo "$ours"; exit 1; }
  echo "$via: find_package takes the subproject; the consumer's library exports and installs alone"
done
