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
