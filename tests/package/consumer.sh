# Sourced by the package tests, which set $compiler, $config (the build's
# configuration, or empty) and, in a cross build, $toolchain; the environment
# carries the build's compiler and linker flags (WRENFOLD_CXXFLAGS,
# WRENFOLD_LDFLAGS), which every consumer is built with too.

# configure_consumer SOURCE BUILD [CMAKE ARGUMENTS...]
configure_consumer() {
  consumer_source=$1 consumer_build=$2
  shift 2
  cmake -S "$consumer_source" -B "$consumer_build" -DCMAKE_CXX_COMPILER="$compiler" \
    ${toolchain:+-DCMAKE_TOOLCHAIN_FILE="$toolchain"} ${config:+-DCMAKE_BUILD_TYPE="$config"} \
    -DCMAKE_CXX_FLAGS="${WRENFOLD_CXXFLAGS:-}" -DCMAKE_EXE_LINKER_FLAGS="${WRENFOLD_LDFLAGS:-}" "$@"
}

# installed_dlls PREFIX: on Windows, where a program finds its DLLs beside
# it or on wine's WINEPATH, the programs started after this find those of
# PREFIX/bin (the routines DLL, with BUILD_SHARED_LIBS).
installed_dlls() {
  [ "${WRENFOLD_SYSTEM:-}" != Windows ] || export WINEPATH="Z:$1/bin${WINEPATH:+;$WINEPATH}"
}

# build_with_pkg_config SOURCE PROGRAM: the compiler alone, with the flags of
# strlib.pc and wrenfold_harness.pc as found by pkg-config's search path.
build_with_pkg_config() {
  consumer_source=$1 consumer_program=$2
  # pkg-config escapes what the shell must not split: the flags are read as
  # the shell reads a command line.
  flags=$(pkg-config --cflags --libs strlib wrenfold_harness)
  eval "set -- $flags"
  # The build's own flags are words to split.
  # shellcheck disable=SC2086
  "$compiler" ${WRENFOLD_CXXFLAGS:-} -std=c++20 "$consumer_source" -o "$consumer_program" "$@" ${WRENFOLD_LDFLAGS:-}
}

# preloaded OBJECT COMMAND...: runs COMMAND with the shared object OBJECT
# preloaded. LD_PRELOAD splits its list at spaces and colons, so it names the
# object alone, and LD_LIBRARY_PATH, split at colons only, its folder: a path
# with spaces works too.
preloaded() {
  preload_object=$1
  shift
  LD_LIBRARY_PATH="$(dirname "$preload_object")${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" \
    LD_PRELOAD=$(basename "$preload_object") "$@"
}

# Programs are NAME.exe on Windows and NAME.wasm on WASI (WRENFOLD_EXECUTABLE_SUFFIX); a linked WASI
# module has no symbol table: its functions are named in its disassembly
# (WRENFOLD_OBJDUMP).
exe=${WRENFOLD_EXECUTABLE_SUFFIX:-}

# wasm_plain_names_are_strlibs PROGRAM: in a WASI program, memcpy and memset
# are strlib's single memory.copy and memory.fill, and strlen calls strlib's
# routine; wasi-libc's are loops.
wasm_plain_names_are_strlibs() {
  "$WRENFOLD_OBJDUMP" -d "$1" | awk '
    /^[0-9a-f]+ <[^>]+>:$/ { name = substr($2, 2, length($2) - 3); next }
    name == "memcpy" && /memory\.copy/ { copy = 1 }
    name == "memset" && /memory\.fill/ { fill = 1 }
    name == "strlen" && /\tcall\t/ { measure = 1 }
    (name == "memcpy" || name == "memset" || name == "strlen") && /\tloop/ { loop = 1 }
    END { exit !(copy && fill && measure && !loop) }' || {
    echo "$1: strlen, memset and memcpy are not all strlib's"
    exit 1
  }
}

# defines_itself PROGRAM NAME TYPES: PROGRAM's symbol table defines the C
# function NAME, as a symbol of one of TYPES (nm's letters), and does not
# import it. WRENFOLD_C_PREFIX is the target's prefix of C names (an
# underscore on 32-bit x86 Windows). On Windows an import library's call
# stub defines the name in the program too, beside the __imp_ pointer that
# the DLL's address fills: that pointer tells an imported name.
defines_itself() {
  program=$1
  [ -e "$program" ] || program=$program.exe  # Windows's name of it
  symbols=$("${WRENFOLD_NM:-nm}" "$program") || return 1
  echo "$symbols" | grep -q " [$3] ${WRENFOLD_C_PREFIX:-}$2\$" &&
    ! echo "$symbols" | grep -q " I __imp_${WRENFOLD_C_PREFIX:-}$2\$"
}

# routines_dll: true when strlib_routines is a DLL (Windows, with
# BUILD_SHARED_LIBS), which no program links with libstrlib.a.
routines_dll() { [ "${WRENFOLD_SYSTEM:-}" = Windows ] && [ "${WRENFOLD_SHARED_LIBS:-OFF}" = ON ]; }
routines_dll_reason="the routines are a DLL, whose import library defines each routine too: no program links both libraries"

# expect_one_strlib PROGRAM...: each program, linked with strlib::strlib and
# strlib::routines together, runs (under $emulator, when the caller sets
# one), holds each source file's object once (strlib's plain names among them: the
# compiler names each object's source in its symbol table) and defines
# memcpy itself.
# On WASI the linker refuses a name defined twice, so two copies of an
# object cannot both be in; what is checked there is that the plain names
# are strlib's.
expect_one_strlib() {
  nm=${WRENFOLD_NM:-nm}
  if routines_dll && [ ! -e "$1.exe" ]; then
    echo "$routines_dll_reason"
    return 0
  fi
  for program; do
    program=$program$exe
    ${emulator:-} "$program" || { echo "$program failed"; exit 1; }
    [ -e "$program" ] || program=$program.exe  # Windows's name of it
    if [ "$exe" = .wasm ]; then
      wasm_plain_names_are_strlibs "$program"
      continue
    fi
    # The name is the file's alone, or its whole path (MIPS's debug builds).
    # (nm marks a file symbol "a" in ELF, "?" in PE, whose names are cut at
    # 14 bytes, which strlib's own objects' names fit.)
    sources=$("$nm" -a "$program" | awk '$2 == "a" || $2 == "?" { sub(/^[^ ]* [a?] /, ""); sub(/\.cp$/, ".cpp"); if (/\.cpp$/) { n = split($0, part, "/"); print part[n] } }')
    twice=$(echo "$sources" | sort | uniq -d)
    if [ -n "$twice" ] || ! echo "$sources" | grep -qx c_memcpy.cpp; then
      echo "$program: objects of these sources twice (or no plain names of strlib): ${twice:-none}"
      exit 1
    fi
    defines_itself "$program" memcpy T || { echo "$program: does not define memcpy"; exit 1; }
  done
  if [ "$exe" = .wasm ]; then
    echo "$# programs with both libraries: they run, their plain names strlib's"
  else
    echo "$# programs with both libraries: one object of each source, memcpy their own"
  fi
}
