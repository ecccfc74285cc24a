#!/usr/bin/env python3
"""Stores anew the traces of the given modules' scenarios, or of all.

    scripts/rewrite-traces.py                      every build that has a scenario
    scripts/rewrite-traces.py labo_log basic_log_obstacle_1_1 host.default
                                                   those builds; a source directory's name stands
                                                   for every build of it

It builds what the scenarios need, runs each one's <build>.trace test with QEL_TRACE_REWRITE=1
(the test then stores what the run printed) and says which stored traces changed. Read each
change against what the module should do before committing it: the stored trace is what the
<build>.trace tests of both presets compare with.
"""
import argparse
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def builds_index(preset, build_dir):
    """The build's index of module builds; the build is configured first when it is not yet."""
    if build_dir:
        build_dir = os.path.abspath(build_dir)
        if not os.path.exists(os.path.join(build_dir, "build.ninja")):
            subprocess.run(["cmake", "-S", ROOT, "-B", build_dir, "-G", "Ninja"], check=True, stdout=subprocess.DEVNULL)
    else:
        build_dir = os.path.join(ROOT, "build", preset)
        if not os.path.exists(os.path.join(build_dir, "build.ninja")):
            subprocess.run(["cmake", "--preset", preset], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(build_dir, "qel_builds.json")) as f:
        return build_dir, json.load(f)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*", help="builds or source directories (default: all)")
    parser.add_argument("--preset", default="default", help="the build of this preset (default: default)")
    parser.add_argument("--build", help="or this build directory, configured as the default preset when new")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    args = parser.parse_args()

    build_dir, index = builds_index(args.preset, args.build)
    traced = [b for b in index if "trace" in b]
    # The host's own scenario is no module's, but its trace is stored all the same.
    traced.append({"name": "host.default", "source": os.path.join(ROOT, "scenarios"), "target": "qelhost",
                   "trace": os.path.join(ROOT, "scenarios", "default.trace")})
    if args.names:
        chosen = []
        for name in args.names:
            found = [b for b in traced if b["name"] == name or os.path.basename(b["source"]) == name]
            if not found:
                sys.exit(f"rewrite-traces: no build or source directory {name} has a scenario")
            chosen += [b for b in found if b not in chosen]
    else:
        chosen = traced

    # A build's test target brings every library its scenario loads; the host's scenario, the world's.
    targets = sorted({b["target"] if b["name"] != "host.default" else "qel_modules" for b in chosen})
    subprocess.run(["cmake", "--build", build_dir, "-j", str(args.jobs), "--target", *targets], check=True)

    before = {b["trace"]: read(b["trace"]) for b in chosen}
    names = "|".join(re.escape(b["name"]) for b in chosen)
    env = dict(os.environ, QEL_TRACE_REWRITE="1")
    run = subprocess.run(["ctest", "--test-dir", build_dir, "-j", str(args.jobs), "--no-label-summary",
                          "--output-on-failure", "-R", f"^({names})\\.trace$"], env=env)
    changed = [t for t, text in before.items() if read(t) != text]
    for trace in changed:
        print(("new     " if before[trace] is None else "changed ") + os.path.relpath(trace, ROOT))
    print(f"{len(changed)} of {len(chosen)} stored traces changed")
    return run.returncode


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


if __name__ == "__main__":
    sys.exit(main())
