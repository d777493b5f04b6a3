#!/usr/bin/env python3
"""Takes wasi-libc's memcpy, memset and memmove out of its libc.a under names of the same length
(libcpy, libset, libmove), so that a WASI program whose plain names are strlib's can time the C
library's beside them (bench/block_timing.cpp): a module has one definition of a name, and
llvm-objcopy renames no symbol of a WebAssembly object.

    bench/wasi_libc_routines.py AR LIBC OUT_DIR

A name is a string in the object's symbol table, its length before it: a name of the same length
takes its place without moving anything else. memmove's call of memcpy becomes one of libcpy.
"""

import subprocess
import sys
from pathlib import Path

RENAMES = {b"memcpy": b"libcpy", b"memset": b"libset", b"memmove": b"libmove"}


def main() -> int:
    ar, libc, out = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    out.mkdir(parents=True, exist_ok=True)
    for name in RENAMES:
        member = name.decode() + ".o"
        subprocess.run([ar, "x", libc, member], cwd=out, check=True)
        code = (out / member).read_bytes()
        for old, new in RENAMES.items():
            assert len(old) == len(new)
            code = code.replace(old, new)
        (out / f"libc_{member}").write_bytes(code)
        (out / member).unlink()
    return 0


if __name__ == "__main__":
    sys.exit(main())
