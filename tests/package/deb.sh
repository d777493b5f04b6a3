#!/bin/sh
# Makes the .debs and the .tar.gz with cpack and checks the .debs as a
# distribution would take them (libstrlib-routines1 too when the routines
# are a shared library, ROUTINES_TYPE SHARED_LIBRARY): their fields, each
# file in its package and place (the libraries in LIBDIR, the multiarch
# directory, whatever the build's own INSTALL_LIBDIR), a versioned
# soname, stripped objects, a copyright file and a changelog in each, no
# installed path outside usr/bin and usr/share/man that does not name the
# project, and lintian clean where lintian is installed. Then it extracts
# the three into one scratch root, builds the consumer against it by its
# CMake package and, where pkg-config is installed, by pkg-config, and runs sort on the packaged preload
# object. The .tar.gz is the plain install's tree, with no usr/ and the
# libraries in INSTALL_LIBDIR. A cross
# build passes its toolchain file and its emulator (words joined by |), runs
# the programs under it, and leaves out sort, a program of this machine.
set -eu
. "$(dirname "$0")/consumer.sh"
build=$1 consumer=$2 work=$3 compiler=$4 version=$5 libdir=$6 install_libdir=$7 routines_type=$8 toolchain=${9:-}
emulator=$(printf '%s' "${10:-}" | tr '|' ' ')
rm -rf "$work"
config=${WRENFOLD_CONFIG:-}
fail() {
  echo "$*"
  exit 1
}
cpack --config "$build/CPackConfig.cmake" -B "$work/packages" ${config:+-C "$config"} >/dev/null
# A Debug build's libraries, and so its sonames and their packages, carry a d.
d=
[ "$config" != Debug ] || d=d
packages=$work/packages
dev=$(find "$packages" -maxdepth 1 -name "libstrlib-dev_${version}_*.deb")
preload=$(find "$packages" -maxdepth 1 -name "libstrlib-preload${d}1_${version}_*.deb")
program=$(find "$packages" -maxdepth 1 -name "wrenfold_${version}_*.deb")
tgz=$(find "$packages" -maxdepth 1 -name '*.tar.gz')
[ -n "$dev" ] && [ -n "$preload" ] && [ -n "$program" ] && [ -n "$tgz" ] || {
  ls "$packages"
  fail "cpack made not the .debs and the .tar.gz"
}
# The shared libraries' packages, a line each: the library and its .deb.
# The lists are files of lines, read line by line: the paths may hold spaces.
echo "libstrlib_preload$d $preload" >"$work/shared"
depends="libstrlib-preload${d}1 (= $version)"
routines_archive=libstrlib_routines$d.a
debs=3
if [ "$routines_type" = SHARED_LIBRARY ]; then
  routines=$(find "$packages" -maxdepth 1 -name "libstrlib-routines${d}1_${version}_*.deb")
  [ -n "$routines" ] || { ls "$packages"; fail "cpack made no libstrlib-routines${d}1"; }
  echo "libstrlib_routines$d $routines" >>"$work/shared"
  depends="$depends, libstrlib-routines${d}1 (= $version)"
  routines_archive=libstrlib_routines$d.so
  debs=4
fi
find "$packages" -maxdepth 1 -name '*.deb' >"$work/debs"
[ "$(wc -l <"$work/debs")" = $debs ] || { ls "$packages"; fail "cpack made other .debs"; }

field() { dpkg-deb -f "$1" "$2"; }
while IFS= read -r deb; do
  [ "$(field "$deb" Version)" = "$version" ] && [ "$(field "$deb" Source)" = wrenfold ] &&
    [ -n "$(field "$deb" Maintainer)" ] && [ "$(field "$deb" Architecture)" != all ] || {
    dpkg-deb -f "$deb"
    fail "$(basename "$deb"): a field is wrong"
  }
done <"$work/debs"
[ "$(field "$dev" Depends)" = "$depends" ] || fail "libstrlib-dev depends on: $(field "$dev" Depends)"
[ "$(field "$dev" Section)" = libdevel ] || fail "libstrlib-dev's section is $(field "$dev" Section)"

# expect_files DEB PATH...: the package holds each path.
expect_files() {
  deb=$1
  shift
  dpkg-deb -c "$deb" | sed 's/^.* \.\///; s/ -> .*$//' >"$work/contents"
  for path in "$@"; do
    grep -qx "$path" "$work/contents" || fail "$(basename "$deb") has no /$path"
  done
  # Outside bin/ and the manual pages every installed name carries the project's.
  if dpkg-deb -c "$deb" | grep -v '^d' | sed 's/^.* \.\///; s/ -> .*$//' | grep -v '^usr/bin/\|^usr/share/man/' |
    grep -v 'strlib\|wrenfold'; then
    fail "$(basename "$deb") installs the names above"
  fi
}
lib=usr/$libdir
expect_files "$dev" usr/include/strlib/strlib.h usr/include/strlib/version.h usr/include/wrenfold/harness/harness.h \
  $lib/libstrlib$d.a $lib/$routines_archive $lib/libwrenfold_harness$d.a $lib/libstrlib_preload$d.so \
  $lib/pkgconfig/strlib.pc $lib/pkgconfig/strlib_routines.pc $lib/pkgconfig/wrenfold_harness.pc \
  $lib/cmake/strlib/strlibConfig.cmake usr/share/man/man3/strlib.3.gz \
  usr/share/doc/libstrlib-dev/copyright usr/share/doc/libstrlib-dev/changelog.gz
while read -r name deb; do
  package=$(field "$deb" Package)
  [ "$package" = "$(echo "$name" | tr _ -)1" ] && [ "$(field "$deb" Section)" = libs ] ||
    fail "$(basename "$deb"): the package of $name.so.1 is $package, in $(field "$deb" Section)"
  dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./triggers | grep -qx 'activate-noawait ldconfig' ||
    fail "$package does not trigger ldconfig"
  dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./shlibs | grep -qx "$name 1 $package (>= $version)" ||
    fail "$package has no shlibs line for its soname"
  expect_files "$deb" $lib/$name.so.1 $lib/$name.so.$version usr/share/doc/$package/copyright \
    usr/share/doc/$package/changelog.gz
done <"$work/shared"
expect_files "$program" usr/bin/string_pointer_tests usr/share/man/man1/string_pointer_tests.1.gz \
  usr/share/doc/wrenfold/copyright usr/share/doc/wrenfold/changelog.gz usr/share/doc/wrenfold/docs/strlib.md \
  usr/share/doc/wrenfold/docs/harness.md

root=$work/root
while IFS= read -r deb; do dpkg-deb -x "$deb" "$root"; done <"$work/debs"
stripped() { ! readelf -S "$1" | grep -q ' \.symtab\| \.debug_' || fail "$1 is not stripped"; }
stripped "$root/usr/bin/string_pointer_tests"
# The program's package depends on the C library from the newest symbol
# version the program names (none where it is linked static), as
# dpkg-shlibdeps would have it, and on the shared routines library it needs.
newest=$(readelf -W --dyn-syms "$root/usr/bin/string_pointer_tests" | grep -o '@GLIBC_[0-9.]*' | sed 's/^@GLIBC_//' |
  sort -V | tail -n 1)
expected=${newest:+"libc6 (>= $newest)"}
if readelf -d "$root/usr/bin/string_pointer_tests" | grep -q "NEEDED.*\\[libstrlib_routines$d\\.so\\.1\\]"; then
  expected="${expected:+$expected, }libstrlib-routines${d}1 (>= $version)"
fi
[ "$(field "$program" Depends)" = "$expected" ] ||
  fail "wrenfold depends on \"$(field "$program" Depends)\", not on \"$expected\""
while read -r name deb; do
  readelf -d "$root/$lib/$name.so.$version" | grep -q "SONAME.*\\[$name\\.so\\.1\\]" ||
    fail "the soname of $name.so.$version is not $name.so.1"
  stripped "$root/$lib/$name.so.$version"
done <"$work/shared"
zcat "$root/usr/share/doc/wrenfold/changelog.gz" | head -n 1 | grep -qx "wrenfold ($version) unstable; urgency=medium" ||
  fail "the changelog's first entry is not $version"
$emulator "$root/usr/bin/string_pointer_tests" >/dev/null

if command -v lintian >/dev/null; then
  # A build linked with -static or -no-pie (WRENFOLD_LDFLAGS) makes such a
  # program on purpose: lintian's tag for it is the build's choice, not a fault.
  chosen=
  case " ${WRENFOLD_LDFLAGS:-} " in *" -static "*) chosen=statically-linked-binary ;; esac
  case " ${WRENFOLD_LDFLAGS:-} " in *" -no-pie "*) chosen=${chosen:+$chosen,}hardening-no-pie ;; esac
  # lintian says so on standard error when it runs as root.
  tr '\n' '\0' <"$work/debs" | xargs -0 lintian --fail-on error,warning ${chosen:+--suppress-tags "$chosen"} 2>/dev/null || {
    tr '\n' '\0' <"$work/debs" | xargs -0 lintian ${chosen:+--suppress-tags "$chosen"} 2>/dev/null || true
    fail "lintian finds fault with the packages"
  }
else
  echo "lintian is not installed: the packages are not checked by it"
fi

# strlib_DIR, not CMAKE_PREFIX_PATH, which a cross toolchain's find root would move.
configure_consumer "$consumer" "$work/consumer" -Dstrlib_DIR="$root/$lib/cmake/strlib" >/dev/null
cmake --build "$work/consumer" >/dev/null
$emulator "$work/consumer/consumer"
if command -v pkg-config >/dev/null; then
  PKG_CONFIG_LIBDIR=$root/$lib/pkgconfig
  export PKG_CONFIG_LIBDIR
  build_with_pkg_config "$consumer/main.cpp" "$work/pkg-config-consumer"
  $emulator "$work/pkg-config-consumer" >/dev/null
else
  echo "pkg-config is not installed: the consumer is not built by the packaged .pc files"
fi
# The packaged shared object, by its soname, serves a program of the system
# without a word from the dynamic linker.
if [ -z "$toolchain" ]; then
  seq 2000 -1 1 >"$work/numbers"
  preloaded "$root/$lib/libstrlib_preload$d.so.1" sort -n "$work/numbers" >"$work/preloaded" 2>"$work/preload.err"
  sort -n "$work/numbers" | cmp -s - "$work/preloaded" && [ ! -s "$work/preload.err" ] || {
    cat "$work/preload.err"
    fail "sort differs with the packaged preload object, or the object was not preloaded"
  }
fi

top=$(basename "$tgz" .tar.gz)
tar -tzf "$tgz" >"$work/tgz-contents"
grep -qx "$top/bin/string_pointer_tests" "$work/tgz-contents" && grep -qx "$top/$install_libdir/libstrlib$d.a" "$work/tgz-contents" &&
  ! grep -q "^$top/usr/" "$work/tgz-contents" || fail "$(basename "$tgz") is not the install's tree"
# The .debs hold every file of the install but the licence, which is their
# copyright file, the libraries' in their own directory, and add only their
# copyright files, changelogs and lintian note.
grep -v '/$' "$work/tgz-contents" | sed "s|^$top/||; s|^$install_libdir/|$libdir/|" | grep -vx "share/doc/wrenfold/LICENSE" |
  LC_ALL=C sort >"$work/installed"
(cd "$root/usr" && find . ! -type d | sed 's|^\./||') |
  grep -v '^share/doc/[^/]*/copyright$\|^share/doc/[^/]*/changelog\.gz$\|^share/lintian/overrides/' | LC_ALL=C sort >"$work/packaged"
cmp -s "$work/installed" "$work/packaged" || {
  diff "$work/installed" "$work/packaged" || true
  fail "the .debs do not hold the files of the install (< install only, > .debs only)"
}
echo "$(sed 's|.*/||' "$work/debs" | tr '\n' ' ')and $(basename "$tgz"): the consumer builds against the packages"
