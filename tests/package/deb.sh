#!/bin/sh
# Makes the .deb and the .tar.gz with cpack, extracts the .deb into a scratch
# root (dpkg-deb -x) and builds the consumer against it, by its CMake package
# and by pkg-config, and runs sort on its preload object; the package's
# fields name the project's version.
set -eu
. "$(dirname "$0")/consumer.sh"
build=$1 consumer=$2 work=$3 compiler=$4 version=$5 toolchain=
rm -rf "$work"
config=${WRENFOLD_CONFIG:-}
cpack --config "$build/CPackConfig.cmake" -B "$work/packages" ${config:+-C "$config"} >/dev/null
deb=$(find "$work/packages" -maxdepth 1 -name '*.deb')
tgz=$(find "$work/packages" -maxdepth 1 -name '*.tar.gz')
[ -n "$deb" ] && [ -n "$tgz" ] || { echo "cpack made no .deb or no .tar.gz"; ls "$work/packages"; exit 1; }
[ "$(dpkg-deb -f "$deb" Package)" = wrenfold ] && [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || {
  dpkg-deb -f "$deb"
  echo "the .deb's name or version is wrong"
  exit 1
}
dpkg-deb -x "$deb" "$work/root"
# A Debug build's libraries carry a d.
d=
[ "$config" != Debug ] || d=d
for file in usr/include/strlib/strlib.h usr/include/strlib/version.h usr/lib/libstrlib$d.a usr/lib/libstrlib_routines$d.a \
    usr/lib/libstrlib_preload$d.so usr/lib/pkgconfig/strlib.pc usr/lib/cmake/strlib/strlibConfig.cmake \
    usr/share/doc/wrenfold/LICENSE usr/share/doc/wrenfold/docs/strlib.md usr/bin/string_pointer_tests; do
  [ -e "$work/root/$file" ] || { echo "the .deb has no /$file"; exit 1; }
done
configure_consumer "$consumer" "$work/consumer" -DCMAKE_PREFIX_PATH="$work/root/usr" >/dev/null
cmake --build "$work/consumer" >/dev/null
"$work/consumer/consumer"
PKG_CONFIG_LIBDIR=$work/root/usr/lib/pkgconfig
export PKG_CONFIG_LIBDIR
build_with_pkg_config "$consumer/main.cpp" "$work/pkg-config-consumer"
"$work/pkg-config-consumer" >/dev/null
# The packaged shared object serves a program of the system.
seq 2000 -1 1 >"$work/numbers"
preloaded "$work/root/usr/lib/libstrlib_preload$d.so" sort -n "$work/numbers" >"$work/preloaded" 2>"$work/preload.err"
sort -n "$work/numbers" | cmp -s - "$work/preloaded" && [ ! -s "$work/preload.err" ] || {
  cat "$work/preload.err"
  echo "sort differs with the packaged preload object, or the object was not preloaded"
  exit 1
}
echo "$(basename "$deb") and $(basename "$tgz"): the consumer builds against the extracted package"
