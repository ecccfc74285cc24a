#!/usr/bin/env python3
"""Sums a build's step durations from its .ninja_log, by kind: test objects (the objects of the
test programs and their support, precompiled headers included), module objects (the logic
modules' own sources) and the rest (runtime, platform, launcher, links and the rest).

    scripts/build-times.py build/default [build/sanitize ...]

Read it after a cold build: an incremental one logs only the steps it ran."""
import os
import sys


def kind(output):
    if "_tests.dir/" in output or "/qel_testhost.dir/" in output or output.endswith((".gch", ".pch")):
        return "test objects"
    if output.startswith("modules/CMakeFiles/") and output.endswith(".o"):
        return "module objects"
    return "the rest"


def sums(build_dir):
    steps = {}
    with open(os.path.join(build_dir, ".ninja_log")) as log:
        for line in log:
            if line.startswith("#"):
                continue
            start, end, _mtime, output, _hash = line.rstrip("\n").split("\t")
            steps[output] = int(end) - int(start)  # a later run of a step replaces the earlier
    totals = {"test objects": 0, "module objects": 0, "the rest": 0}
    counts = dict.fromkeys(totals, 0)
    for output, ms in steps.items():
        k = kind(output)
        totals[k] += ms
        counts[k] += 1
    return totals, counts


def main(dirs):
    if not dirs:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    for d in dirs:
        totals, counts = sums(d)
        whole = sum(totals.values())
        print(f"{d}: {whole / 1000:.0f} s of steps in all")
        for k, ms in totals.items():
            print(f"  {k:15} {counts[k]:5} steps  {ms / 1000:8.0f} s  {100 * ms / max(whole, 1):5.1f} %")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
