#!/bin/sh
# In a checkout, without git on the PATH, the source package is refused,
# saying what to install, and no package is made: the tree holds more than
# git tracks.
set -eu
build=$1 work=$2 name=$3
rm -rf "$work"
mkdir -p "$work"
if sh "$(dirname "$0")/without_tool.sh" git \
    cpack --config "$build/CPackSourceConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "cpack made the source package without git"
  exit 1
fi
if ! grep -q 'install git' "$work/cpack.log" || [ -e "$work/packages/$name.tar.gz" ]; then
  cat "$work/cpack.log"
  echo "cpack failed without git, but did not say to install it, or made a package"
  exit 1
fi
echo "without git: the source package is refused, naming git"
