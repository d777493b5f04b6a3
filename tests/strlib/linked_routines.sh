# sh linked_routines.sh NM PROGRAM ROUTINE...: of strlib.h's routines
# (strlib::NAME), PROGRAM defines exactly those named: it took from the
# archives only the objects of the routines it calls, each routine's code in
# an object of its own.
nm=$1
program=$2
shift 2
[ -e "$program" ] || program=$program.exe # Windows's name of it
symbols=$("$nm" -C --defined-only "$program") || exit 1
have=$(echo "$symbols" | sed -n 's/^.* strlib::\([a-z0-9_]*\)(.*$/\1/p' | sort -u)
want=$(printf '%s\n' "$@" | sort -u)
echo "$program defines strlib's $(echo $have)"
if [ "$have" != "$want" ]; then
  echo "expected strlib's $(echo $want) alone"
  exit 1
fi
