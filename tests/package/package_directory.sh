#!/bin/sh
# cpack run from another directory, as from the checkout, puts the packages
# and its staging directories into the build tree, none into the directory
# it runs in.
set -eu
build=$1 work=$2 name=$3
rm -rf "$work"
mkdir -p "$work"
rm -f "$build/packages/$name.tar.gz"
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G TGZ >/dev/null)
if [ -n "$(ls -A "$work")" ] || [ ! -f "$build/packages/$name.tar.gz" ]; then
  echo "cpack wrote into the directory it ran in, not into $build/packages:"
  ls -A "$work"
  exit 1
fi
echo "cpack from $work: $name.tar.gz in $build/packages"
