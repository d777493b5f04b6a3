#!/bin/sh
# Installs the build tree into a fresh prefix, moves the prefix elsewhere, and
# builds and runs the consumer with the compiler alone and pkg-config's flags;
# then programs that link strlib and strlib_routines together, in either
# order, directly and through a static library of their own, and the consumer
# linked with the whole of libstrlib.a and nothing else of strlib.
# A cross build passes its emulator (words joined by |). The environment
# carries the build's configuration and flags, as for run.sh.
set -eu
. "$(dirname "$0")/consumer.sh"
build=$1 consumer=$2 work=$3 compiler=$4 emulator=$(printf '%s' "${5:-}" | tr '|' ' ')
rm -rf "$work"
config=${WRENFOLD_CONFIG:-}
cmake --install "$build" --prefix "$work/prefix" ${config:+--config "$config"}
mv "$work/prefix" "$work/moved"
installed_dlls "$work/moved"
PKG_CONFIG_LIBDIR=$(dirname "$(find "$work/moved" -name strlib.pc)")
export PKG_CONFIG_LIBDIR
build_with_pkg_config "$consumer/main.cpp" "$work/consumer"
$emulator "$work/consumer"

# A shared libstrlib_routines (BUILD_SHARED_LIBS) is found where it lies.
LD_LIBRARY_PATH="$(dirname "$PKG_CONFIG_LIBDIR")${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
export LD_LIBRARY_PATH
# quoted WORD: WORD as the shell reads it back.
quoted() { printf "'%s'" "$(printf '%s' "$1" | sed "s/'/'\\\\''/g")"; }
# compile OUTPUT WORD...: the compiler on the words, in order, with the build's
# flags; a word pc:NAMES stands for pkg-config's flags of NAMES (joined by +),
# any other for itself.
# shellcheck disable=SC2046
compile() {
  output=$1 line=
  shift
  for word; do
    case "$word" in
      pc:*) line="$line $(pkg-config $(echo "${word#pc:}" | tr + ' '))" ;;
      *) line="$line $(quoted "$word")" ;;
    esac
  done
  eval "set -- $line"
  # The build's own flags are words to split.
  # shellcheck disable=SC2086
  "$compiler" ${WRENFOLD_CXXFLAGS:-} -std=c++20 -I"$consumer" -o "$output" "$@" ${WRENFOLD_LDFLAGS:-}
}
if routines_dll; then
  echo "$routines_dll_reason"
else
  compile "$work/words.o" -c pc:--cflags+strlib_routines "$consumer/words.cpp"
  ar rcs "$work/libwords.a" "$work/words.o"
  compile "$work/routines_then_strlib" pc:--cflags+strlib "$consumer/both.cpp" "$consumer/words.cpp" \
    pc:--libs+strlib_routines+strlib
  compile "$work/strlib_then_routines" pc:--cflags+strlib "$consumer/both.cpp" "$consumer/words.cpp" \
    pc:--libs+strlib+strlib_routines
  compile "$work/words_then_strlib" pc:--cflags+strlib "$consumer/both.cpp" "$work/libwords.a" \
    pc:--libs+strlib_routines pc:--libs+strlib
  compile "$work/strlib_then_words" pc:--cflags+strlib "$consumer/both.cpp" pc:--libs+strlib "$work/libwords.a" \
    pc:--libs+strlib_routines
  expect_one_strlib "$work/routines_then_strlib" "$work/strlib_then_routines" "$work/words_then_strlib" \
    "$work/strlib_then_words"
fi
# The line of a user who links the whole archive by its path, with nothing
# else of strlib (a Debug build's carries a d).
archive=$(find "$(dirname "$PKG_CONFIG_LIBDIR")" -maxdepth 1 \( -name libstrlib.a -o -name libstrlibd.a \))
compile "$work/whole_archive" pc:--cflags+strlib+wrenfold_harness "$consumer/main.cpp" -Wl,--whole-archive "$archive" \
  -Wl,--no-whole-archive pc:--libs+wrenfold_harness
$emulator "$work/whole_archive"
