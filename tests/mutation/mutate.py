#!/usr/bin/env python3
"""Plants small faults in the product code, one at a time, and runs the tests
against each: every fault that changes behaviour must make a test fail.

Each mutant is one edit on one line of strlib/, harness/ or suite/: a
comparison, arithmetic or logical operator swapped, an integer constant moved
by one, true and false swapped, a negation dropped, a byte type's signedness
flipped, or a statement deleted. Workers each hold a copy of the tree and a
build of it; a mutant is built there and the whole ctest suite runs on it.

A mutant survives when it builds and every test passes, in this machine's
plain and sanitizer builds and in the big-endian s390x cross build (see
BUILDS). Survivors listed in equivalent.txt (beside this file) are mutants
judged to change nothing any build can tell apart, each with its reason; any
other survivor is printed with its diff and makes the run fail.

    tests/mutation/mutate.py [--jobs N] [--sample N] [--seed S] [--files GLOB...]
"""

from __future__ import annotations

import argparse
import concurrent.futures
import difflib
import fnmatch
import json
import os
import queue
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
EQUIVALENT = Path(__file__).with_name("equivalent.txt")
PRODUCT = ("strlib/*.cpp", "strlib/*.h", "harness/*.cpp", "suite/*.cpp")

# (text, replacement), then (pattern, replacement): each match on a line
# gives one mutant. Binary operators are matched with the spaces the
# formatter puts around them, which keeps template brackets, pointers and
# unary signs out.
OPERATORS = [
    (" == ", " != "),
    (" != ", " == "),
    (" < ", " <= "),
    (" < ", " > "),
    (" <= ", " < "),
    (" > ", " >= "),
    (" > ", " < "),
    (" >= ", " > "),
    (" && ", " || "),
    (" || ", " && "),
    (" + ", " - "),
    (" - ", " + "),
    (" * ", " / "),
    (" / ", " * "),
    (" % ", " / "),
    (" & ", " | "),
    (" | ", " & "),
    (" << ", " >> "),
    (" >> ", " << "),
    (" += ", " -= "),
    (" -= ", " += "),
    (" /= ", " *= "),
    ("++", "--"),
    ("--", "++"),
]
PATTERNS = [
    (r"\btrue\b", "false"),
    (r"\bfalse\b", "true"),
    (r"!(?!=)", ""),
    (r"\bunsigned char\b", "signed char"),
    (r"(?<!un)\bsigned char\b", "unsigned char"),
]
INTEGER = re.compile(r"(?<![\w.])(\d+)(?![\w.])")
STRING_OR_CHAR = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'')
# Lines that deleting cannot turn into a fault worth a build: they declare,
# open or close something, or return.
NOT_A_STATEMENT = re.compile(r"^(return\b|using\b|namespace\b|template\b|#|//|}|{|case\b|default:|[\w:<>\s*&]+\s[\w*&]+\s*[=({;])")


@dataclass(frozen=True)
class Mutant:
    path: str  # relative to the root
    line: int  # 1-based
    original: str
    mutated: str
    occurrence: int  # among the file's mutants with the same two lines

    def key(self) -> str:
        return f"{self.path} | {self.original.strip()} | {self.mutated.strip()} | {self.occurrence}"

    def diff(self) -> str:
        return "".join(
            difflib.unified_diff(
                [self.original + "\n"], [self.mutated + "\n"], f"a/{self.path}", f"b/{self.path}", n=0
            )
        ).replace("@@ -1 +1 @@", f"@@ -{self.line} +{self.line} @@")


def code_spans(line: str) -> list[tuple[int, int]]:
    """The parts of a line outside comments, strings and character literals."""
    comment = line.find("//")
    end = len(line)
    spans, at = [], 0
    for literal in STRING_OR_CHAR.finditer(line):
        if comment != -1 and literal.start() > comment:
            break
        if comment != -1 and literal.start() < comment < literal.end():
            comment = line.find("//", literal.end())
        spans.append((at, literal.start()))
        at = literal.end()
    if comment != -1:
        end = comment
    spans.append((at, end))
    return [(a, min(b, end)) for a, b in spans if a < min(b, end)]


def mutants_of(path: str, text: str) -> list[Mutant]:
    found: list[Mutant] = []
    seen: dict[tuple[str, str], int] = {}
    in_comment = False
    for number, line in enumerate(text.split("\n"), 1):
        stripped = line.strip()
        if in_comment or stripped.startswith("/*"):
            in_comment = "*/" not in stripped
            continue
        if not stripped or stripped.startswith(("#", "//")) or stripped.startswith("static_assert"):
            continue
        spans = code_spans(line)

        def inside(a: int, b: int) -> bool:
            return any(s <= a and b <= e for s, e in spans)

        def add(mutated: str) -> None:
            if mutated != line:
                pair = (line.strip(), mutated.strip())
                seen[pair] = seen.get(pair, 0) + 1
                found.append(Mutant(path, number, line, mutated, seen[pair]))

        for pattern, replacement in [(re.escape(o), r) for o, r in OPERATORS] + PATTERNS:
            for m in re.finditer(pattern, line):
                if inside(m.start(), m.end()):
                    add(line[: m.start()] + replacement + line[m.end() :])
        for m in INTEGER.finditer(line):
            if not inside(m.start(), m.end()):
                continue
            value = int(m.group(1))
            for other in {value + 1, value - 1} - {-1}:
                add(line[: m.start()] + str(other) + line[m.end() :])
        if stripped.endswith(";") and not NOT_A_STATEMENT.match(stripped) and stripped.count("(") == stripped.count(")"):
            add(line[: len(line) - len(line.lstrip())] + ";")
    return found


def built_product_files(work: Path) -> list[str]:
    """The product sources this machine's build compiles, and the product
    files they include: the headers, and the sources that the build compiles
    once per routine through a file of its own (strlib/object.h). The other
    processors' files are left to a build for them."""
    probe = work / "probe"
    configure = ["cmake", "-S", str(ROOT), "-B", str(probe), "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON", "-DWRENFOLD_BENCH=OFF"]
    subprocess.run(configure, check=True, stdout=subprocess.DEVNULL)
    compiled = {Path(c["file"]).resolve() for c in json.loads((probe / "compile_commands.json").read_text())}
    files = subprocess.run(["git", "ls-files", *PRODUCT], cwd=ROOT, check=True, capture_output=True, text=True)
    # A header, or a source compiled once per routine, counts when a file of
    # the build includes it.
    included = " ".join(p.read_text() for p in compiled if p.is_file())
    chosen: list[str] = []
    # Until no more: an included source's own includes count too (a header's
    # do not: unit_choice.h names other processors' passes).
    while True:
        more = [
            p
            for p in sorted(files.stdout.split())
            if p not in chosen and ((ROOT / p).resolve() in compiled or f'#include "{p}"' in included)
        ]
        if not more:
            return sorted(chosen)
        chosen += more
        included += " ".join((ROOT / p).read_text() for p in more if p.endswith(".cpp"))


def all_mutants(files: list[str], patterns: list[str]) -> list[Mutant]:
    mutants = []
    for path in files:
        if any(fnmatch.fnmatch(path, p) for p in patterns):
            mutants += mutants_of(path, (ROOT / path).read_text())
    return mutants


def read_equivalent() -> dict[str, str]:
    """Key to reason; the file holds blocks of a key line and a reason line."""
    judged, key = {}, None
    for raw in EQUIVALENT.read_text().split("\n"):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if key is None:
            key = line
        else:
            judged[key] = line.removeprefix("reason:").strip()
            key = None
    return judged


def run(cmd: list[str], cwd: Path, timeout: float) -> bool:
    try:
        return subprocess.run(cmd, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=timeout).returncode == 0
    except subprocess.TimeoutExpired:
        return False


# The plain build first; a mutant that survives it is tried again in the
# sanitizer build, which also catches an out-of-bounds access that happens to
# leave every result right, and runs the range checks of the block routines;
# then in the big-endian s390x cross build under qemu-user, which takes the
# byte-order branches (of the portable passes) that this machine's builds
# never take, where its cross compiler and emulator are installed.
BUILDS = {
    "build": ["-DCMAKE_BUILD_TYPE=Release"],
    "build-sanitize": ["-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DWRENFOLD_SANITIZE=ON"],
}
BIG_ENDIAN = ROOT / "cmake" / "toolchains" / "s390x-linux-gnu.cmake"
if shutil.which("s390x-linux-gnu-g++") and shutil.which("qemu-s390x"):
    BUILDS["build-s390x"] = ["-DCMAKE_BUILD_TYPE=Release", f"-DCMAKE_TOOLCHAIN_FILE={BIG_ENDIAN.relative_to(ROOT)}"]
else:
    print("no s390x cross compiler or qemu-s390x: the mutants of byte-order branches are not run big-endian", file=sys.stderr)


def set_up_worker(work: Path, index: int, build_jobs: int) -> Path:
    source = work / f"worker{index}" / "src"
    files = subprocess.run(["git", "ls-files"], cwd=ROOT, check=True, capture_output=True, text=True).stdout.split()
    for f in files:
        (source / f).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(ROOT / f, source / f)
    for build, flags in BUILDS.items():
        configure = ["cmake", "-S", ".", "-B", build, "-G", "Ninja", "-DWRENFOLD_BENCH=OFF", "-DWRENFOLD_WERROR=OFF", *flags]
        if not (run(configure, source, 600) and run(["cmake", "--build", build, f"-j{build_jobs}"], source, 1200)):
            sys.exit(f"worker {index}: the unmutated tree does not build in {build}")
        if not run(["ctest", "--test-dir", build, "-j4"], source, 600):
            sys.exit(f"worker {index}: the unmutated tree fails its tests in {build}")
    return source


def verdict(source: Path, mutant: Mutant, build_jobs: int) -> str:
    target = source / mutant.path
    original = target.read_text()
    lines = original.split("\n")
    assert lines[mutant.line - 1] == mutant.original
    lines[mutant.line - 1] = mutant.mutated
    target.write_text("\n".join(lines))
    try:
        for build in BUILDS:
            if not run(["cmake", "--build", build, f"-j{build_jobs}"], source, 600):
                return "not built"
            # A mutant that hangs is caught by the timeout.
            tests = ["ctest", "--test-dir", build, "-j4", "--timeout", "60", "--stop-on-failure"]
            if not run(tests, source, 900):
                return "killed"
        return "survived"
    finally:
        # Written, not copied back: the build sees a newer file, never an
        # older one (ninja skips an input whose time it has seen before).
        target.write_text(original)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2), help="parallel workers")
    parser.add_argument("--sample", type=int, default=0, help="run only this many mutants, drawn with the seed")
    parser.add_argument("--seed", type=int, default=1, help="seed of the sample and of the order")
    parser.add_argument("--files", nargs="*", default=["*"], help="globs of product files to mutate")
    parser.add_argument("--list", action="store_true", help="print the mutants and stop")
    parser.add_argument("--keep", action="store_true", help="keep the workers' trees")
    args = parser.parse_args()

    work = Path(tempfile.mkdtemp(prefix="wrenfold-mutation-"))
    files = built_product_files(work)
    mutants = all_mutants(files, args.files)
    rng = random.Random(args.seed)
    rng.shuffle(mutants)
    if args.sample:
        mutants = mutants[: args.sample]
    if args.list:
        shutil.rmtree(work, ignore_errors=True)
        for m in mutants:
            print(m.key())
        return 0
    judged = read_equivalent()
    build_jobs = max(2, (os.cpu_count() or 2) // args.jobs)

    start = time.time()
    print(f"{len(mutants)} mutants, {args.jobs} workers in {work}", flush=True)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        sources = list(pool.map(lambda i: set_up_worker(work, i, build_jobs), range(args.jobs)))
    free: queue.Queue[Path] = queue.Queue()
    for s in sources:
        free.put(s)
    lock = threading.Lock()
    counts = {"killed": 0, "not built": 0, "equivalent": 0, "survived": 0}
    survivors: list[Mutant] = []
    seen_equivalent: set[str] = set()

    def one(mutant: Mutant) -> None:
        source = free.get()
        try:
            result = verdict(source, mutant, build_jobs)
        finally:
            free.put(source)
        with lock:
            if result == "survived" and mutant.key() in judged:
                result = "equivalent"
                seen_equivalent.add(mutant.key())
            counts[result] += 1
            if result == "survived":
                survivors.append(mutant)
                print(f"SURVIVED {mutant.path}:{mutant.line}\n{mutant.diff()}", flush=True)
            done = sum(counts.values())
            if done % 25 == 0:
                print(f"  {done}/{len(mutants)} after {time.time() - start:.0f} s", flush=True)

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        list(pool.map(one, mutants))
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)

    # A judged mutant the tests now kill, or that no longer exists, is stale.
    existing = {m.key() for m in all_mutants(files, ["*"])}
    stale = sorted(k for k in judged if k.split(" | ")[0] in files and k not in existing)
    for k in stale:
        print(f"equivalent.txt names a mutant the code no longer has: {k}")
    minutes = (time.time() - start) / 60
    print(
        f"{len(mutants)} mutants in {minutes:.1f} min: {counts['killed']} killed, {counts['not built']} not built, "
        f"{counts['equivalent']} equivalent (judged), {counts['survived']} survived"
    )
    return 1 if survivors or stale else 0


if __name__ == "__main__":
    sys.exit(main())
