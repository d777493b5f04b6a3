#!/bin/sh
# Configures tests/package/embedding with the source tree as a subproject and
# a probe for each header of the source tree: a consumer of strlib::strlib and
# strlib::harness reaches the public headers (strlib/strlib.h,
# strlib/version.h, harness/harness.h) and no other, each of which the
# compiler must report as not found. The environment is that of run.sh.
set -eu
. "$(dirname "$0")/consumer.sh"
source=$1 project=$2 work=$3 compiler=$4 toolchain=${5:-}
rm -rf "$work"
config=${WRENFOLD_CONFIG:-}
public="strlib/strlib.h strlib/version.h harness/harness.h"
headers=$(cd "$source" && find strlib harness suite tests -name '*.h' | sort)
probes=$(echo "$headers" | paste -sd ';')
configure_consumer "$project" "$work" -DSTRLIB_SOURCE="$source" -DVIA_ADD_SUBDIRECTORY=ON "-DHEADER_PROBES=$probes" \
  >/dev/null
for header in $headers; do
  target=probe_$(echo "$header" | tr -c 'A-Za-z0-9_\n' '_')
  case " $public " in
    *" $header "*)
      cmake --build "$work" --target "$target" >"$work/$target.log" 2>&1 || {
        cat "$work/$target.log"
        echo "the public header $header does not compile in a consumer"
        exit 1
      } ;;
    *)
      if cmake --build "$work" --target "$target" >"$work/$target.log" 2>&1; then
        echo "a consumer reaches $header"
        exit 1
      fi
      grep -q -e 'No such file' -e 'file not found' "$work/$target.log" || {
        cat "$work/$target.log"
        echo "$header failed in a consumer for another reason than not being found"
        exit 1
      } ;;
  esac
done
echo "a consumer reaches the $(echo "$public" | wc -w) public headers and none of the other $(($(echo "$headers" | wc -l) - 3))"
