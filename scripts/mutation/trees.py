"""Work trees: a copy of the checkout or of what is committed, built unoptimised, where one mutant at a time is put."""
import atexit
import hashlib
import json
import os
import re
import shutil
import subprocess
import tempfile

from . import ROOT
from .units import source_path

# Work trees


class WorkTree:
    def __init__(self, root, number, build_jobs, test_jobs, log):
        self.dir = os.path.join(root, f"w{number}")
        self.src = os.path.join(self.dir, "src")
        self.build = os.path.join(self.dir, "build")
        self.build_jobs, self.test_jobs, self.log = build_jobs, test_jobs, log
        self.env = dict(os.environ, CCACHE_BASEDIR=self.dir, CCACHE_NOHASHDIR="1")
        self.env.pop("QEL_TRACE_REWRITE", None)
        self.digests = {}  # the unchanged code's libraries, by path
        self.built = set()  # test targets built here, from the unchanged code
        self.touched = set()  # libraries built with the mutant in place

    def sync(self, source):
        copy_tree(source, self.src)
        marker = os.path.join(self.dir, "applied")
        if os.path.exists(marker):
            # A run ended with a mutant in place: what was compiled from it may be newer than the
            # file put back, so it goes.
            with open(marker) as f:
                rel = f.read().strip()
            self.forget_objects_of(source_path(self.src, rel))
            os.remove(marker)
        if not os.path.exists(os.path.join(self.build, "build.ninja")):
            # Unoptimised, without debug information: the quickest rebuilds.
            subprocess.run(["cmake", "-S", self.src, "-B", self.build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug",
                            "-DCMAKE_CXX_FLAGS_DEBUG=-O0", "-DCMAKE_C_FLAGS_DEBUG=-O0", "-DQEL_BUILD_BENCHMARKS=OFF"],
                           check=True, stdout=subprocess.DEVNULL, env=self.env)
        else:
            subprocess.run(["cmake", self.build], check=True, stdout=subprocess.DEVNULL, env=self.env)

    def forget_objects_of(self, path):
        if not os.path.exists(os.path.join(self.build, ".ninja_deps")):
            return
        out = subprocess.run(["ninja", "-C", self.build, "-t", "deps"], capture_output=True, text=True).stdout
        target, doomed = None, set()
        for line in out.splitlines():
            if line and not line.startswith(" "):
                target = line.split(":")[0]
            elif target and os.path.normpath(os.path.join(self.build, line.strip())) == os.path.normpath(path):
                doomed.add(target)
        for t in doomed:
            full = os.path.join(self.build, t)
            if os.path.exists(full):
                os.remove(full)

    def apply(self, rel, text):
        with open(os.path.join(self.dir, "applied"), "w") as f:
            f.write(rel)
        write_text(self.file(rel), text)

    def restore(self, rel, text):
        write_text(self.file(rel), text)
        os.remove(os.path.join(self.dir, "applied"))

    def library_files(self, libraries):
        return [os.path.join(self.build, "lib", name + ".so") for name in libraries]

    @staticmethod
    def digest(path):
        if not os.path.exists(path):
            return None
        with open(path, "rb") as f:
            return hashlib.sha1(f.read()).hexdigest()

    def tests(self, rel):
        """The tests labelled with a file below modules/, as this tree's ctest knows them now (a
        test program's tests are known once it is built)."""
        label = "^" + re.escape(rel) + "$"
        out = subprocess.run(["ctest", "--test-dir", self.build, "-L", label, "--show-only=json-v1"],
                             check=True, capture_output=True, text=True, env=self.env).stdout
        return label, [t["name"] for t in json.loads(out)["tests"]]

    def build_targets(self, targets, timeout, jobs=None):
        try:
            r = subprocess.run(["ninja", "-C", self.build, "-j", str(jobs or self.build_jobs), *targets],
                               capture_output=True, text=True, timeout=timeout, env=self.env)
        except subprocess.TimeoutExpired:
            return False, "build timed out"
        return r.returncode == 0, r.stdout[-4000:] + r.stderr[-2000:]

    def run_tests(self, label, timeout, stop_on_failure=True, names=None, exclude=(), jobs=None):
        cmd = ["ctest", "--test-dir", self.build, "-j", str(jobs or self.test_jobs), "--timeout",
               str(timeout), "--no-label-summary"] + (["-L", label] if label else [])
        if names:
            cmd += ["-R", names]
        if exclude:
            cmd += ["-E", "^(" + "|".join(re.escape(t) for t in exclude) + ")$"]
        if stop_on_failure:
            cmd.append("--stop-on-failure")
        r = subprocess.run(cmd, capture_output=True, text=True, env=self.env)
        failed = re.findall(r"^\s*\d+ - (\S+) \((\w[\w ]*)\)", r.stdout, re.M)
        durations = [float(x) for x in re.findall(r"Passed\s+([\d.]+) sec", r.stdout)]
        return r.returncode, failed, durations, r.stdout

    def file(self, rel):
        return source_path(self.src, rel)

    def objects(self, suffix=".o"):
        """Every object file of the tree (or every file with another suffix), with its time: what a
        build wrote since is newer."""
        out = {}
        for dirpath, _, filenames in os.walk(self.build):
            for name in filenames:
                if name.endswith(suffix):
                    p = os.path.join(dirpath, name)
                    out[p] = os.stat(p).st_mtime_ns
        return out

    def precompiled(self):
        """Every precompiled header of the tree, with its time."""
        return self.objects(".gch")


def snapshot(work, working_tree):
    """The folder the work trees copy: the checkout itself (uncommitted changes and all) or, by
    default, what is committed, so that others' unfinished edits cannot break a run."""
    if working_tree:
        return ROOT
    # A folder of this run's own: several runs (and listings) may start at once.
    target = tempfile.mkdtemp(dir=work, prefix="head-")
    atexit.register(shutil.rmtree, target, True)
    archive = subprocess.run(["git", "-C", ROOT, "archive", "--format=tar", "HEAD"], check=True,
                             capture_output=True).stdout
    subprocess.run(["tar", "-x", "-C", target], input=archive, check=True)
    return target


def copy_tree(source, target):
    """Makes target hold what source holds but its build/ and .git/. A file that differs is written
    anew, with a new time, so that ninja rebuilds what depends on it; the others are left alone."""
    wanted = set()
    for dirpath, dirnames, filenames in os.walk(source):
        rel_dir = os.path.relpath(dirpath, source)
        if rel_dir == ".":
            dirnames[:] = [d for d in dirnames if d not in ("build", ".git")]
        os.makedirs(os.path.join(target, rel_dir), exist_ok=True)
        wanted.add(os.path.normpath(rel_dir))
        for name in filenames:
            rel = os.path.normpath(os.path.join(rel_dir, name))
            wanted.add(rel)
            a, b = os.path.join(source, rel), os.path.join(target, rel)
            with open(a, "rb") as f:
                data = f.read()
            try:
                with open(b, "rb") as f:
                    same = f.read() == data
            except FileNotFoundError:
                same = False
            if not same:
                with open(b, "wb") as f:
                    f.write(data)
                shutil.copymode(a, b)
    for dirpath, dirnames, filenames in os.walk(target, topdown=False):
        rel_dir = os.path.normpath(os.path.relpath(dirpath, target))
        if rel_dir.split(os.sep)[0] in ("build", ".git"):
            continue
        for name in filenames:
            if os.path.normpath(os.path.join(rel_dir, name)) not in wanted:
                os.remove(os.path.join(dirpath, name))
        if rel_dir not in wanted and rel_dir != ".":
            os.rmdir(dirpath)


def write_text(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)

