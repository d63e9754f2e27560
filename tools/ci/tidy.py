#!/usr/bin/env python3
"""Runs a short list of clang-tidy checks over the project's sources, in parallel."""
import concurrent.futures
import json
import pathlib
import subprocess
import sys

CHECKS = ",".join([
    "-*",
    "bugprone-use-after-move",
    "bugprone-dangling-handle",
    "bugprone-infinite-loop",
    "bugprone-undelegated-constructor",
    "bugprone-move-forwarding-reference",
    "bugprone-string-constructor",
    "performance-move-const-arg",
    "performance-for-range-copy",
])

build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build")
jobs = int(sys.argv[2]) if len(sys.argv) > 2 else 4
root = pathlib.Path(__file__).resolve().parents[2]
commands = json.loads((build / "compile_commands.json").read_text())
files = sorted({c["file"] for c in commands if c["file"].startswith(str(root / "src"))})


def tidy(f):
    r = subprocess.run(["clang-tidy", "-quiet", "--extra-arg=-Wno-unknown-warning-option", f"-checks={CHECKS}", "--warnings-as-errors=*", "-p", str(build), f],
                       capture_output=True, text=True)
    return f, r.returncode, r.stdout + r.stderr


failed = 0
with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
    for f, code, out in pool.map(tidy, files):
        if code != 0:
            failed += 1
            print(out)
print(f"clang-tidy: {len(files) - failed} clean, {failed} with findings")
sys.exit(1 if failed else 0)
