"""Running mutants: tasks per file, the unchanged baseline, the phases of tests, and the results."""
import json
import os
import re
import threading
import time

from .units import PARTS, part_of


class Task:
    """Mutants of one file, run one after another in one tree. `first` are the test prefixes of
    the module that drew them, whose tests run first; `users` maps each mutant to the prefixes
    of every module that runs its code (None: every test labelled with the file)."""

    def __init__(self, rel, mutants, first, users):
        self.rel, self.mutants, self.first, self.users = rel, mutants, first, users
        # The prefixes of every test the task may run (None: all that are labelled with the file).
        self.needed = set(first)
        for u in users.values():
            if u is None:
                self.needed = None
                break
            self.needed |= u
        if not users and mutants:
            self.needed = None


def holders_of(index):
    """Per file below modules/, the (test-name prefixes, test target, library) of every build
    holding it."""
    holders = {}
    for b in index:
        if not b.get("target"):
            continue  # a build no test drives (a test-only module another program links)
        prefixes = {b["name"]} | ({b["tests"]} if b.get("tests") else set())
        # The shared routines' test program drives them through a test-only scene library.
        library = "qeltest_scene" if b["name"] == "shared" else b["name"]
        for f in b["holds"]:
            holders.setdefault(f, []).append((prefixes, b["target"], library))
    return holders


class Part:
    """The tests of a selection that belong to modules of some prefixes (None: all), the test
    targets and libraries of those modules, and the -R expression that picks the tests."""

    def __init__(self, holders, tests, prefixes, only=None):
        mine = [h for h in holders if prefixes is None or h[0] & prefixes]
        self.tests = [t for t in tests if prefixes is None or t.split(".")[0] in prefixes]
        if only:
            self.tests = [t for t in self.tests if t.endswith(only)]
        self.targets = sorted({t for _, t, _ in mine})
        self.libraries = sorted({lib for _, _, lib in mine if lib})
        self.names = None if prefixes is None else "^(" + "|".join(re.escape(p) for p in sorted(prefixes)) + ")\\."
        if only:
            self.names = (self.names or "^.*\\.")[:-2] + re.escape(only) + "$"


def outcome(tree, label, part, unchanged, timeout, build_timeout, exclude=()):
    """Builds a part's libraries with the mutant in place and runs its tests: (status, detail), or
    None when its libraries come out as the unchanged ones. The test programs stay as they were
    built from the unchanged code: the tests are the oracle, the libraries what is mutated."""
    ok, out = tree.build_targets(part.libraries, build_timeout)
    if not ok:
        return "did not compile", first_error(out)
    tree.touched |= set(part.libraries)
    now = {n: tree.digest(n) for n in tree.library_files(part.libraries)}
    if all(unchanged.get(n) == d for n, d in now.items()):
        return None
    code, failed, _, out = tree.run_tests(label, timeout, names=part.names, exclude=exclude)
    if code == 0:
        return "survived", ""
    if any(kind == "Timeout" for _, kind in failed):
        return "timed out", ", ".join(n for n, k in failed if k == "Timeout")[:300]
    return "caught", (", ".join(n for n, _ in failed[:3]) if failed else out[-300:])


def run_worker(tree, tasks, results, lock, progress, args):
    """Takes tasks until none is left."""
    tree.sync(progress["source"])
    last = None
    while True:
        with lock:
            if not tasks:
                return
            # The same file again where there is more of it: the tree has its other code built.
            k = next((i for i, t in enumerate(tasks) if t.rel == last), 0)
            task = tasks.pop(k)
        rel = last = task.rel
        if part_of(rel):
            run_part_task(tree, task, results, lock, progress, args)
            continue
        holders = progress["holders"].get(rel, [])
        base = baseline(tree, rel, holders, progress, args)
        if isinstance(base, str):
            for m in task.mutants:
                record(results, lock, progress, m, "no tests" if not holders else "error", base, tree)
            continue
        timeout, broken = base

        def unprepared(part):
            return any(t not in tree.built for t in part.targets) or any(
                n not in tree.digests for n in tree.library_files(part.libraries))

        def prepare(part):
            # The unchanged test programs and libraries of what a part runs, built once per tree
            # (the test programs are never built again with a mutant in place), and the
            # libraries' digests, to know a mutant that changes none of them. Built only when a
            # part is about to run: most mutants of a widely held file are caught by the drawing
            # module's own tests, and every other holder's programs would cost each tree dearly.
            fresh = [t for t in part.targets if t not in tree.built]
            ok, out = tree.build_targets(fresh + part.libraries + ["qelhost"], args.build_timeout)
            if not ok:
                return "the unchanged tree does not build: " + first_error(out)
            tree.built |= set(fresh)
            for n in tree.library_files(part.libraries):
                tree.digests.setdefault(n, tree.digest(n))
            return None

        first = Part(holders, [], set(task.first) if task.first else task.needed)
        failure = prepare(first) if unprepared(first) else None
        if failure:
            for m in task.mutants:
                record(results, lock, progress, m, "error", failure, tree)
            continue
        label, tests = tree.tests(rel)
        tests = [t for t in tests if t not in broken]
        own = Part(holders, tests, task.first)
        # The drawing module's stored traces first: the quickest to run, and they see much.
        quick = Part(holders, tests, task.first, only=".trace")
        path = tree.file(rel)
        with open(path, encoding="utf-8") as f:
            original = f.read()
        for m in task.mutants:
            began = time.time()
            rest = Part(holders, tests, task.users.get(m.id))
            tree.apply(rel, m.apply(original))
            tree.touched = set()
            try:
                # The drawing module's stored traces, then all its tests, then every other user's;
                # each step only while the one before lets the mutant through. Where the drawing
                # module's libraries come out as they were, the mutant changes nothing it does.
                phases = [p for p in (quick, own) if p.tests and p.libraries]
                if not phases or len(own.libraries) >= len(rest.libraries):
                    phases = phases[:1] if quick.tests and quick.libraries else []
                phases.append(None)  # every user's, prepared when reached
                result = None
                for part in phases:
                    if part is None:
                        part = rest
                        if unprepared(rest):
                            # Built from the unchanged code, then the mutant put back.
                            tree.restore(rel, original)
                            failure = prepare(rest)
                            tree.apply(rel, m.apply(original))
                            if failure:
                                result = ("error", failure)
                                break
                            # The programs just built bring tests of their own.
                            label, tests = tree.tests(rel)
                            tests = [t for t in tests if t not in broken]
                            part = Part(holders, tests, task.users.get(m.id))
                    if not part.tests:
                        continue
                    unchanged = {n: tree.digests.get(n) for n in tree.library_files(part.libraries)}
                    result = outcome(tree, label, part, unchanged, timeout, args.build_timeout, broken)
                    if result is None or result[0] != "survived":
                        break
                status, detail = result or ("same code", "")
            finally:
                tree.restore(rel, original)
                # The libraries built with the mutant, built again as they were (from the cache),
                # so that no later run loads one of them.
                if tree.touched:
                    tree.build_targets(sorted(tree.touched), args.build_timeout)
            record(results, lock, progress, m, status, detail, tree, time.time() - began)


def once(progress, key, tree, compute):
    """compute(), run in whichever tree asks first; the others wait for its result. A tree that
    cannot run it still lets the others go on, with the reason as the result."""
    with progress["lock"]:
        entry = progress["baselines"].setdefault(key, {"event": threading.Event(), "result": None, "owner": None})
        mine = entry["owner"] is None
        if mine:
            entry["owner"] = tree
    if not mine:
        entry["event"].wait()
        return entry["result"]
    try:
        entry["result"] = compute()
    except Exception as e:
        entry["result"] = f"the baseline failed: {e}"
    entry["event"].set()
    return entry["result"]


def baseline(tree, rel, holders, progress, args):
    """The unchanged code's tests of a file, run once: (time-out, tests that fail with no mutant
    in place), or why there is none."""

    def compute():
        part = Part(holders, [], progress["file_prefixes"][rel])
        if not part.targets:
            return "no test is labelled with the file"
        # The other trees wait for this one: it takes the whole machine, as the tests below do.
        ok, out = tree.build_targets(part.targets, args.build_timeout, jobs=os.cpu_count())
        if not ok:
            return "the unchanged tree does not build: " + first_error(out)
        tree.built |= set(part.targets)
        return unchanged_tests(tree, "^" + re.escape(rel) + "$", part.names, 600, progress, args)

    return once(progress, rel, tree, compute)


def unchanged_tests(tree, label, names, limit, progress, args):
    """Runs a selection with no mutant in place: (time-out, tests that fail), or why it cannot run.
    One run for every tree: it may take the whole machine."""
    code, failed, durations, out = tree.run_tests(label, limit, stop_on_failure=False, names=names,
                                                  jobs=os.cpu_count())
    broken = sorted(n for n, _ in failed)
    if code != 0 and not broken:
        return "the unchanged tree's tests do not run: " + out[-300:]
    if broken:
        # Tests that fail without a mutant say nothing of one: left out, and said.
        with progress["lock"]:
            progress.setdefault("broken", set()).update(broken)
    return max(args.min_timeout, int(args.timeout_factor * max(durations or [1.0])) + 1), broken


def first_error(out):
    for line in out.splitlines():
        if "error" in line:
            return line.strip()[:300]
    return out.strip().splitlines()[-1][:300] if out.strip() else ""


def record(results, lock, progress, mutant, status, detail, tree, seconds=0.0):
    with lock:
        results[mutant.id] = dict(mutant.as_dict(), status=status, detail=detail, seconds=round(seconds, 1))
        if progress.get("log"):
            # Results as they come, one JSON line each, with the modules that drew the mutant.
            with open(progress["log"], "a") as f:
                f.write(json.dumps(dict(results[mutant.id], modules=progress["drawers"].get(mutant.id, []))) + "\n")
        progress["done"] += 1
        if not progress["quiet"]:
            print(f"[{progress['done']}/{progress['total']}] {status:15} {mutant.file}:{mutant.line} {mutant.what}",
                  flush=True)




# ---------------------------------------------------------------------------------------------
# The parts beside the modules: the launcher, the runtime, the stand-in's parts


def whole(part):
    """What a part's holders need built: its own tests' targets, or the whole tree."""
    return ["all"] if part["holders"] == "all" else part["own"]


def part_baseline(tree, name, progress, args):
    """A part's tests and the whole suite, unchanged, run once: (time-out, tests that fail with
    no mutant in place), or why there is none."""
    part = PARTS[name]

    def compute():
        ok, out = tree.build_targets(whole(part), args.build_timeout, jobs=os.cpu_count())
        if not ok:
            return "the unchanged tree does not build: " + first_error(out)
        label = None if part["holders"] == "all" else "^" + re.escape(part["label"]) + "$"
        return unchanged_tests(tree, label, None, 900, progress, args)

    return once(progress, "part:" + name, tree, compute)


def run_part_task(tree, task, results, lock, progress, args):
    """A part's mutants of one file: its own tests first, built alone, then every holder's (the
    whole tree built with the mutant in place; the test programs are the code under test's
    holders too, for the runtime and the stand-in compile into them). A mutant whose objects all
    come out as the unchanged ones changes nothing: same code."""
    rel = task.rel
    name = part_of(rel)
    part = PARTS[name]
    base = part_baseline(tree, name, progress, args)
    if isinstance(base, str):
        for m in task.mutants:
            record(results, lock, progress, m, "error", base, tree)
        return
    timeout, broken = base
    # Digests of the unchanged objects, taken once per tree (the baseline built them all).
    if not getattr(tree, "object_digests", None):
        tree.build_targets(whole(part), args.build_timeout)
        tree.object_digests = {p: tree.digest(p) for p in tree.objects()}
    path = tree.file(rel)
    with open(path, encoding="utf-8") as f:
        original = f.read()
    own_label = "^" + re.escape(part["label"]) + "$"

    def same_code(before):
        # Every object compiled since `before` comes out byte for byte as the unchanged one.
        changed = [p for p, t in tree.objects().items() if before.get(p) != t]
        return bool(changed) and all(tree.digest(p) == tree.object_digests.get(p) for p in changed)

    for m in task.mutants:
        began = time.time()
        before, before_pch = tree.objects(), tree.precompiled()
        stat = os.stat(path)
        tree.apply(rel, m.apply(original))
        status, detail = None, ""
        try:
            ok, out = tree.build_targets(part["own"], args.build_timeout)
            if not ok:
                status, detail = "did not compile", first_error(out)
            elif part["holders"] != "all":
                # Only where the part's own targets are all that hold it: elsewhere a header's
                # mutant may leave them alone and change the modules (an identifier's value, an
                # entry point's tag), which the whole build below shows.
                if same_code(before):
                    status = "same code"
            phases = [(own_label, part.get("names"), part["own"])]
            if part["holders"] == "all":
                phases.append((None, None, ["all"]))
            elif part.get("names"):
                phases.append((own_label, None, part["own"]))
            for k, (label, names, targets) in enumerate(phases):
                if status:
                    break
                if k:
                    ok, out = tree.build_targets(targets, args.build_timeout)
                    if not ok:
                        status, detail = "did not compile", first_error(out)
                        break
                code, failed, _, out = tree.run_tests(label, timeout, names=names, exclude=broken)
                if code == 0:
                    continue
                if any(kind == "Timeout" for _, kind in failed):
                    status, detail = "timed out", ", ".join(n for n, kk in failed if kk == "Timeout")[:300]
                else:
                    status, detail = "caught", (", ".join(n for n, _ in failed[:3]) if failed else out[-300:])
            if status is None:
                status = "same code" if same_code(before) else "survived"
        finally:
            tree.restore(rel, original)
            # The file gets its old time back and only what was compiled with the mutant goes, so
            # that a widely included header does not rebuild the whole tree (from the cache) each time.
            # Only the part's own targets are built again now: the rest waits for the next mutant
            # that reaches its holders, so one its own tests catch costs no whole-tree build.
            os.utime(path, ns=(stat.st_atime_ns, stat.st_mtime_ns))
            # A precompiled header made with the mutant goes too: with the header's old time back it
            # would pass for current and carry the mutant into every test compiled after.
            earlier = {**before, **before_pch}
            for p, t in {**tree.objects(), **tree.precompiled()}.items():
                if earlier.get(p) != t:
                    os.remove(p)
            tree.build_targets(part["own"], args.build_timeout)
        record(results, lock, progress, m, status, detail, tree, time.time() - began)
