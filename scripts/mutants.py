#!/usr/bin/env python3
"""Mutation runner: faults put into the code one at a time, against its tests.

    scripts/mutants.py labo_log                          a module (a source directory below modules/)
    scripts/mutants.py --group "Visual effects"          every module of a group
    scripts/mutants.py --all --seed 7                    every module
    scripts/mutants.py launcher runtime platform         the parts beside the modules (platform: its five parts)
    scripts/mutants.py --parts                           all of them
    scripts/mutants.py labo_log --kinds name,control     some kinds only (or a family: first, new)
    scripts/mutants.py labo_log --list                   the sample, not run
    scripts/mutants.py --rescore build/mutants/report-1.json   a report again, with today's equivalents

Kinds, first family (found in the text): a comparison made inclusive or exclusive or turned
(comparison), && and || exchanged (logic), a number moved (number), a call or a write dropped
(call, write), two adjacent engine-call arguments exchanged (swap). New family (found with
libclang in the parsed code): a name for another of its type that the routine or the file uses
(name), the sides of a comparison, of - and of / swapped, +/- and */÷ exchanged, a sign added or
dropped (operands), a ?:'s values swapped, ! added or dropped (branches), two adjacent calls,
writes or an early exit and the statement after it swapped (statements), a loop's break,
continue or return, or an early exit dropped (control), two arguments that are not neighbours
swapped, an index moved by one (arguments).

A unit draws, per family, a seeded sample (--per-module first=10,new=25 for a module,
first=100,new=100 for a part), the kinds taken in turn; mutants listed in
scripts/mutants-equivalent.txt are left out. Each mutant runs in a work tree of its own: for a
module, its libraries rebuilt and the tests labelled with the changed file, the drawing
module's first, then those of every other module that uses the changed routine; for a part, its
own tests first (labelled with its name), then every test that holds the file (the whole suite
for the runtime and the stand-in). A mutant is caught when a test fails, timed out, survived,
did not compile, or same code when what it concerns comes out byte for byte as before. The
report, build/mutants/report-<seed>.{txt,json}, has tables by group and family, by kind, by
group and kind and by unit, and every mutant with its kind, file and line.
"""
import argparse
import atexit
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Debian's own Python carries libclang's bindings; another python3 on the PATH may shadow it.
SYSTEM_PYTHON = "/usr/bin/python3"


def ensure_clang():
    """Loads libclang's bindings: installs Debian's package where it is missing (as the README's
    scripts install theirs) and runs again under Debian's Python where this one lacks them."""
    try:
        import clang.cindex  # noqa: F401, PLC0415
        return
    except ImportError:
        pass
    probe = [SYSTEM_PYTHON, "-c", "import clang.cindex"]
    if not os.path.exists(SYSTEM_PYTHON) or subprocess.run(probe, capture_output=True).returncode != 0:
        subprocess.run([os.path.join(ROOT, "scripts", "setup.sh"), os.path.join(ROOT, ".ci", "mutants-packages.txt")],
                       check=True)
    if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)


sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mutation import FIRST_KINDS, GROUPS, NEW_KINDS  # noqa: E402
from mutation.report import rescore, write_report  # noqa: E402
from mutation.run import Task, holders_of, run_worker  # noqa: E402
from mutation.trees import WorkTree, snapshot  # noqa: E402
from mutation.units import (PARTS, Finder, Uses, expand_units, load_equivalents, load_groups, load_index,  # noqa: E402
                            module_sources, parse_counts, part_of, sample, users)

def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("modules", nargs="*",
                        help="source directories below modules/, or parts: launcher, runtime, platform, platform/<part>")
    parser.add_argument("--all", action="store_true", help="every module")
    parser.add_argument("--parts", action="store_true", help="the launcher, the runtime and the stand-in's parts")
    parser.add_argument("--group", action="append", default=[], help="every module of a group (scripts/module-groups.txt)")
    parser.add_argument("--seed", default="1")
    parser.add_argument("--per-module", help="mutants drawn per module: first=N,new=M per family, or N of any kind; "
                        "0: all of them (default first=10,new=25)")
    parser.add_argument("--per-part", help="the same for a part (default first=100,new=100)")
    parser.add_argument("--kinds", help="only these kinds, comma-separated (first, new: a family's kinds)")
    parser.add_argument("--rescore", metavar="REPORT.json",
                        help="write the report again as <report>-rescored, counting the equivalents listed since")
    parser.add_argument("--ids", default="", help="only these mutants (identifiers, comma-separated)")
    parser.add_argument("--survivors", metavar="REPORT.json",
                        help="the survivors, time-outs and errors of a report, run again (with its seed)")
    parser.add_argument("--list", action="store_true", help="list the sample and stop")
    parser.add_argument("-j", "--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2), help="work trees at once")
    parser.add_argument("--work", default=os.path.join(ROOT, "build", "mutants"), help="where the work trees live")
    parser.add_argument("--report", help="report path without extension (default: <work>/report-<seed>)")
    parser.add_argument("--timeout-factor", type=float, default=10.0, help="a test's time-out: this times the slowest")
    parser.add_argument("--min-timeout", type=int, default=30, help="seconds")
    parser.add_argument("--build-timeout", type=int, default=1800, help="seconds")
    parser.add_argument("--resume", action="store_true",
                        help="keep the results a stopped run of the same seed already wrote, and run the rest")
    parser.add_argument("--working-tree", action="store_true",
                        help="run on the checkout as it is, uncommitted changes included (default: what is committed)")
    parser.add_argument("-q", "--quiet", action="store_true")
    args = parser.parse_args()
    groups = load_groups()
    equivalents = load_equivalents()
    if args.rescore:
        rescore(args.rescore, groups, equivalents)
        return 0
    kinds = []
    for k in (args.kinds or "first,new").split(","):
        k = k.strip()
        kinds += list(FIRST_KINDS) if k == "first" else list(NEW_KINDS) if k == "new" else [k]
    unknown = [k for k in kinds if k not in FIRST_KINDS + NEW_KINDS]
    if unknown:
        parser.error("no such kind: " + ", ".join(unknown))
    if set(kinds) & set(NEW_KINDS):
        ensure_clang()

    work = os.path.abspath(args.work)
    os.makedirs(work, exist_ok=True)
    # A tree of its own, brought up to date and configured (never built), gives the index of the
    # builds, so that listing never touches a tree another run may be using.
    cpus = os.cpu_count() or 2
    source = snapshot(work, args.working_tree)
    first = WorkTree(tempfile.mkdtemp(dir=work, prefix="index-"), "", cpus, cpus, None)
    atexit.register(shutil.rmtree, os.path.dirname(first.dir), True)
    first.sync(source)
    index = load_index(first.build)
    modules = module_sources(index, os.path.join(first.src, "modules"))
    modules_dir = os.path.join(source, "modules")
    uses = Uses(modules_dir)
    flags = {}
    if set(kinds) & set(NEW_KINDS):
        from mutation.clang_kinds import load_flags  # noqa: PLC0415

        # The index tree's compile commands name its own copy: the flags are read for the source's.
        flags = {f.replace(first.src, source, 1): v for f, v in load_flags(first.build).items()}
        flags = {f: [a.replace(first.src, source) for a in v] for f, v in flags.items()}
    finder = Finder(source, flags, kinds, os.path.join(work, "parsed"), cpus)

    previous = None
    if args.survivors:
        with open(args.survivors) as f:
            previous = json.load(f)
        args.seed = previous["seed"]
        names = sorted(previous["modules"])
        wanted = set(args.modules)
        for g in args.group:
            wanted |= {m for m, grp in groups.items() if grp == g}
        if wanted:
            # Only these modules' mutants again; the report keeps the rest as it was.
            names = [n for n in names if n in wanted]
    else:
        names = list(args.modules)
        for g in args.group:
            members = [m for m, grp in groups.items() if grp == g]
            if not members:
                sys.exit(f"mutants: no group {g!r} in {os.path.relpath(GROUPS, ROOT)}")
            names += members
        if args.all:
            names += sorted(n for n in modules if n != "shared/tests")
        if args.parts:
            names += sorted(PARTS)
        if not names:
            parser.error("name modules or parts, a --group, --all or --parts")
    names = expand_units(names)
    for n in names:
        if n not in PARTS and (n not in modules or n == "shared/tests"):
            sys.exit(f"mutants: {n} is neither a module directory with builds nor a part ({', '.join(sorted(PARTS))})")
    names = sorted(set(names))

    # Again: the mutants are found by identifier among all of a unit's, whatever the sample.
    every = previous or args.ids
    module_counts = {"any": 0} if every else parse_counts(args.per_module, {"first": 10, "new": 25})
    part_counts = {"any": 0} if every else parse_counts(args.per_part, {"first": 100, "new": 100})
    counts = {n: part_counts if n in PARTS else module_counts for n in names}
    per_module = ", ".join(f"{k}={v}" for k, v in module_counts.items())
    if any(n in PARTS for n in names):
        per_module += "; parts " + ", ".join(f"{k}={v}" for k, v in part_counts.items())
    chosen = sample(modules, uses, names, args.seed, counts, equivalents, finder, modules_dir)
    if previous:
        keep = {e["id"] for es in previous["modules"].values() for e in es
                if e["status"] in ("survived", "timed out", "error")}
        chosen = {n: [m for m in ms if m.id in keep] for n, ms in chosen.items()}
    if args.ids:
        keep = set(args.ids.split(","))
        chosen = {n: [m for m in ms if m.id in keep] for n, ms in chosen.items()}
        chosen = {n: ms for n, ms in chosen.items() if ms}

    if args.list:
        try:
            for n in sorted(chosen):
                for m in sorted(chosen[n], key=lambda m: (m.file, m.line)):
                    print(f"{n} {m.id} {m.file}:{m.line} {m.op}: {m.what}")
            sys.stdout.flush()
        except BrokenPipeError:
            # Read by a pager or head that stopped early.
            sys.stdout = open(os.devnull, "w")
        return 0

    # One run per distinct mutant: a shared routine's mutant drawn for two modules runs once.
    unique = {}
    for ms in chosen.values():
        for m in ms:
            unique.setdefault(m.id, m)
    report = args.report or os.path.join(work, f"report-{args.seed}")
    log = report + ".partial.jsonl"
    results, lock = {}, threading.Lock()
    if args.resume and os.path.exists(log):
        with open(log) as f:
            for line in f:
                try:
                    e = json.loads(line)
                except ValueError:
                    continue  # a line cut off when the run stopped
                if e["id"] in unique:
                    e.pop("modules", None)
                    results[e["id"]] = e
        print(f"mutants: {len(results)} results of the stopped run kept", flush=True)
    elif os.path.exists(log):
        os.remove(log)
    by_file = {}
    for m in unique.values():
        if m.id not in results:
            by_file.setdefault(m.file, []).append(m)
    for ms in by_file.values():
        ms.sort(key=lambda m: (m.line, m.id))
    # Tasks: a module's file whole, a shared file's mutants a few at a time (each rebuilds every
    # holder), the costliest first; the trees take them as they come free.
    drawers = {}
    for n in sorted(chosen):
        for m in chosen[n]:
            drawers.setdefault(m.id, []).append(n)
    tasks = []
    for rel, ms in by_file.items():
        shared = rel.startswith("shared/") and not part_of(rel)
        by_drawer = {}
        for m in ms:
            by_drawer.setdefault(drawers[m.id][0], []).append(m)  # the first to draw it runs it
        for n, group in by_drawer.items():
            step = 3 if shared else len(group)
            for k in range(0, len(group), step):
                part = group[k : k + step]
                who = {m.id: users(modules, uses, rel, m.entity, modules_dir) for m in part} if shared else {}
                tasks.append(Task(rel, part, modules[n]["prefixes"] if n in modules else set(), who))
    # What each file's baseline runs: every test any of its tasks may run.
    file_prefixes = {}
    for t in tasks:
        if t.rel in file_prefixes and file_prefixes[t.rel] is None:
            continue
        file_prefixes[t.rel] = None if t.needed is None else (file_prefixes.get(t.rel) or set()) | t.needed
    # A part's mutants are the dearest (each may build and run the whole tree): first.
    tasks.sort(key=lambda t: -len(t.mutants) * (64 if part_of(t.rel) else 8 if t.rel.startswith("shared/") else 1))
    jobs = max(1, min(args.jobs, len(tasks) or 1))
    # Builds share the machine: most of a tree's time goes to one file at a time, so a tree takes a
    # little more than half its share of cores.
    trees = [WorkTree(work, k, max(2, cpus // (2 * jobs) + 1), max(2, cpus // jobs), None) for k in range(jobs)]
    progress = {"done": len(results), "total": len(unique), "quiet": args.quiet, "log": log, "drawers": drawers,
                "source": source, "lock": lock, "baselines": {}, "file_prefixes": file_prefixes,
                "holders": holders_of(index)}
    started = time.time()
    print(f"mutants: {len(unique)} mutants of {len(names)} units in {len(by_file)} files, {jobs} work trees", flush=True)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        futures = [pool.submit(run_worker, t, tasks, results, lock, progress, args) for t in trees]
        for f in futures:
            f.result()
    runs = {n: [results[m.id] for m in ms if m.id in results] for n, ms in chosen.items()}
    if previous:
        # The report of a run again keeps the earlier results of what was not run again.
        for n, es in previous["modules"].items():
            again = {e["id"] for e in runs.get(n, [])}
            kept = [dict(e, status="judged equivalent") if e["id"] in equivalents else e
                    for e in es if e["id"] not in again]
            runs[n] = runs.get(n, []) + kept
    table = write_report(report, runs, args.seed, per_module, groups, sorted(progress.get("broken", ())))
    print(table)
    if progress.get("broken"):
        print("mutants: these tests failed with no mutant in place and were left out: " +
              ", ".join(sorted(progress["broken"])))
    print(f"mutants: {progress['done']} run in {time.time() - started:.0f} s; report {report}.txt and .json")
    return 0


if __name__ == "__main__":
    sys.exit(main())
