#!/bin/sh
# The source package holds the files git tracks, as the work tree has them,
# and nothing else, under one directory named after the release.
set -eu
build=$1 source=$2 work=$3 name=$4
rm -rf "$work"
cpack --config "$build/CPackSourceConfig.cmake" -B "$work" >/dev/null
tarball=$work/$name.tar.gz
[ -f "$tarball" ] || { echo "cpack made no $name.tar.gz:"; ls "$work"; exit 1; }
tar -tzf "$tarball" | grep -v '/$' | LC_ALL=C sort >"$work/packed"
git -C "$source" -c core.quotePath=false ls-files | while IFS= read -r file; do
  if [ -e "$source/$file" ] || [ -L "$source/$file" ]; then echo "$name/$file"; fi
done | LC_ALL=C sort >"$work/tracked"
if ! cmp -s "$work/tracked" "$work/packed"; then
  echo "the source package differs from the tracked files (< tracked, > packed):"
  diff "$work/tracked" "$work/packed" | head -n 40
  exit 1
fi
echo "$name.tar.gz: the $(wc -l <"$work/tracked") tracked files"
