# sh linked_routines.sh NM PROGRAM BASELINE ROUTINE...: of strlib.h's
# routines (strlib::NAME), PROGRAM defines exactly those named and those of
# BASELINE, a program linked the same way whose own code calls none (the
# runtime linked into every program may call a plain name: mingw-w64's calls
# strlen and memcpy, a board's start-up code memcpy and memset), or
# none beside them when BASELINE is "-": it took from the archives only the
# objects of the routines it calls, each routine's code in an object of its
# own.
nm=$1
program=$2
baseline=$3
shift 3
routines_of() {
  symbols=$("$nm" -C --defined-only "$1") || exit 1
  # A plain name's object counts as its routine, by its marker: aarch64's
  # plain memcpy is a copy of the routine, not a jump to it.
  echo "$symbols" | sed -n -e 's/^.* strlib::\([a-z0-9_]*\)(.*$/\1/p' \
    -e 's/^.* strlib::detail::c_\([a-z0-9_]*\)_object$/\1/p' | sort -u
}
have=$(routines_of "$program")
want=$(printf '%s\n' "$@" | sort -u)
if [ "$baseline" != - ]; then
  start_up=$(routines_of "$baseline")
  echo "$baseline defines strlib's $(echo $start_up)"
  want=$(printf '%s\n' $want $start_up | sort -u)
fi
echo "$program defines strlib's $(echo $have)"
if [ "$have" != "$want" ]; then
  echo "expected strlib's $(echo $want) alone"
  exit 1
fi
