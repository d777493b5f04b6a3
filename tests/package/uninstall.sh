#!/bin/sh
# Installs the build tree into a fresh prefix, then the uninstall target must
# remove every file the install put down.
set -eu
build=$1 work=$2
rm -rf "$work"
config=${WRENFOLD_CONFIG:-}
cmake --install "$build" --prefix "$work/prefix" ${config:+--config "$config"} >/dev/null
[ -n "$(find "$work/prefix" ! -type d)" ] || { echo "the install put down nothing"; exit 1; }
cmake --build "$build" --target uninstall ${config:+--config "$config"} >/dev/null
left=$(find "$work/prefix" ! -type d)
if [ -n "$left" ]; then
  echo "uninstall left:"
  echo "$left"
  exit 1
fi
echo "uninstall removed every installed file"
