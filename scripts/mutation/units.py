"""What is drawn from: modules and parts, the routines of shared files each module uses, groups, equivalents and the seeded sample."""
import concurrent.futures
import hashlib
import json
import os
import pickle
import random
import re

from . import EQUIVALENT, FIRST_KINDS, GROUPS, NEW_KINDS
from .text_kinds import code_only, find_mutants

# ---------------------------------------------------------------------------------------------

# Which routines of a shared file a module uses
#
# A shared header holds many routines and a module calls a few: a mutant of a routine a module
# does not call cannot change what that module does. Each named thing a header defines at
# namespace or class scope (a function, a struct, a constant) is an entity; a module uses the
# entities its own sources name and, through them, those they name. Text outside every entity
# (a macro's body, a using-declaration) counts as named by every module that holds the file.

IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
TYPE_HEAD = re.compile(r"\b(struct|class|union|enum)\s+(?:class\s+|struct\s+)?([A-Za-z_]\w*)[^;(){}]*$")


class Entities:
    def __init__(self, text):
        code = code_only(text)
        self.spans = []  # (start, end, name), the inner after the outer
        stack = []  # (kind, name, head start)
        head = 0
        depth_paren = 0
        for k, c in enumerate(code):
            if c in "([":
                depth_paren += 1
            elif c in ")]":
                depth_paren -= 1
            elif c == "{" and depth_paren == 0:
                kind, name = self._kind(code, head, k, stack)
                stack.append((kind, name, head, k))
                head = k + 1
            elif c == "}" and depth_paren == 0 and stack:
                kind, name, h, _ = stack.pop()
                if kind in ("func", "class", "var"):
                    end = k + 1
                    rest = code[end:end + 80]
                    m = re.match(r"\s*;", rest)
                    if m:
                        end += m.end()
                    self.spans.append((h, end, name))
                head = k + 1
            elif c == ";" and depth_paren == 0:
                if not stack or stack[-1][0] in ("ns", "class"):
                    m = re.search(r"([A-Za-z_]\w*)\s*(?:\[[^\]]*\])?\s*=[^=]", code[head:k])
                    if m:
                        self.spans.append((head, k + 1, m.group(1)))
                head = k + 1
        self.spans.sort(key=lambda s: (s[0], -s[1]))
        self.code = code

    @staticmethod
    def _kind(code, head, at, stack):
        if stack and stack[-1][0] in ("func", "block", "var"):
            return "block", None
        text = code[head:at]
        stripped = text.strip()
        # Template parameters name no entity: what follows them does.
        while True:
            t = re.match(r"template\s*<", stripped)
            if not t:
                break
            depth, k = 0, t.end() - 1
            while k < len(stripped):
                depth += {"<": 1, ">": -1}.get(stripped[k], 0)
                if depth == 0:
                    break
                k += 1
            stripped = stripped[k + 1 :].strip()
        if re.search(r"\bnamespace\b", stripped) and "(" not in stripped:
            return "ns", None
        m = TYPE_HEAD.search(stripped)
        if m and "(" not in stripped.split(m.group(0))[0][-1:]:
            return "class", m.group(2)
        body = re.sub(r"\s*(const|noexcept|override|final|mutable|->\s*[\w:<>&*,\s]+)\s*$", "", stripped)
        if body.endswith(")"):
            # A function: the name before its parameters (skipping a constructor's initialisers).
            depth, k = 0, len(body) - 1
            while k >= 0:
                if body[k] == ")":
                    depth += 1
                elif body[k] == "(":
                    depth -= 1
                    if depth == 0:
                        break
                k -= 1
            before = body[:k].rstrip()
            init = re.search(r"\)\s*:\s*[^:]", body)
            if init:
                inner = body[: init.start() + 1]
                return Entities._kind(inner + "{", 0, len(inner), stack)
            m = re.search(r"(operator\s*\S+|~?[A-Za-z_]\w*)\s*(<[^<>]*>)?$", before)
            return ("func", m.group(1)) if m else ("block", None)
        m = re.search(r"([A-Za-z_]\w*)\s*(?:\[[^\]]*\])?\s*=?\s*$", stripped)
        if m and stripped != m.group(1):
            return "var", m.group(1)
        return "block", None

    def owner(self, pos):
        """The innermost entity holding a position, or None."""
        best = None
        for a, b, name in self.spans:
            if a <= pos < b and (best is None or b - a < best[1] - best[0]):
                best = (a, b, name)
        return best[2] if best else None

    def names_in(self, name):
        """The identifiers every entity of that name names."""
        found = set()
        for a, b, n in self.spans:
            if n == name:
                found |= set(IDENTIFIER.findall(self.code[a:b]))
        return found

    def outside(self):
        """The identifiers named outside every entity."""
        covered = [False] * len(self.code)
        for a, b, _ in self.spans:
            for k in range(a, b):
                covered[k] = True
        text = "".join(c if not covered[k] else " " for k, c in enumerate(self.code))
        return set(IDENTIFIER.findall(text))


class Uses:
    """Which entities of the shared files each module directory names, directly or through others."""

    def __init__(self, modules_dir):
        self.dir = modules_dir
        self.entities = {}
        self.cache = {}

    def of_file(self, rel):
        if rel not in self.entities:
            with open(os.path.join(self.dir, rel), encoding="utf-8") as f:
                self.entities[rel] = Entities(f.read())
        return self.entities[rel]

    def used(self, sources, shared_files):
        """The (file, entity) pairs the sources name, closed over what those name."""
        key = (tuple(sorted(sources)), tuple(sorted(shared_files)))
        if key in self.cache:
            return self.cache[key]
        names = set()
        for path in sources:
            with open(path, encoding="utf-8") as f:
                names |= set(IDENTIFIER.findall(code_only(f.read())))
        for rel in shared_files:
            names |= self.of_file(rel).outside()
        defined = {}
        for rel in shared_files:
            for _, _, n in self.of_file(rel).spans:
                defined.setdefault(n, set()).add(rel)
        used, queue = set(), [n for n in names if n in defined]
        while queue:
            n = queue.pop()
            for rel in defined[n]:
                if (rel, n) in used:
                    continue
                used.add((rel, n))
                queue += [x for x in self.of_file(rel).names_in(n) if x in defined]
        self.cache[key] = used
        return used


# ---------------------------------------------------------------------------------------------
# Modules, groups, equivalents


def load_index(build_dir):
    with open(os.path.join(build_dir, "qel_builds.json")) as f:
        return json.load(f)


def module_sources(index, modules_dir):
    """Each module (a source directory below modules/) with its builds, the prefixes of its tests'
    names, its own sources, the shared files it holds and the prefixes of every module built on
    it. The shared routines' own tests are a module here too (`shared/tests`), never drawn from."""
    modules = {}
    by_name = {b["name"]: b for b in index}
    for b in index:
        rel = os.path.relpath(b["source"], modules_dir)
        if rel.startswith(".."):
            continue
        if rel.startswith("shared/"):
            rel = "shared/tests"
        m = modules.setdefault(rel, {"builds": [], "own": set(), "shared": set(), "prefixes": set(), "derived": set()})
        m["builds"].append(b["name"])
        # Test names begin with the build's name, or with its test program's.
        m["prefixes"].add(b["name"])
        if b.get("tests"):
            m["prefixes"].add(b["tests"])
        for f in b["holds"]:
            if f.startswith("shared/") and not f.startswith("shared/tests/"):
                m["shared"].add(f)
    for rel, m in modules.items():
        folder = os.path.join(modules_dir, rel)
        m["own"] = {os.path.join(rel, f) for f in os.listdir(folder) if f.endswith((".cpp", ".h"))}
        if rel == "shared/tests":
            m["prefixes"].add("shared")
            m["own"] |= {os.path.join(rel, f) for f in os.listdir(folder) if f.endswith(".cpp")}
    # A module's tests are also those of the modules built on it.
    for b in index:
        base = b.get("base")
        while base and base in by_name:
            rel = os.path.relpath(by_name[base]["source"], modules_dir)
            if rel in modules:
                modules[rel]["derived"].add(b["name"])
                if b.get("tests"):
                    modules[rel]["derived"].add(b["tests"])
            base = by_name[base].get("base")
    return modules


def drawable(modules, uses, name, modules_dir):
    """The files a module's mutants are drawn from, each with the entities of it the module uses
    (None: all of it, its own files)."""
    m = modules[name]
    files = {f: None for f in m["own"] if not f.startswith("shared/tests")}
    used = uses.used([os.path.join(modules_dir, f) for f in m["own"]], m["shared"])
    for f in m["shared"]:
        files[f] = {n for rel, n in used if rel == f}
    return files


def users(modules, uses, rel, entity, modules_dir):
    """The test-name prefixes of every module that runs an entity of a shared file (entity None:
    a mutant outside every entity, run by every holder)."""
    prefixes = set()
    for name, m in modules.items():
        if rel not in m["shared"]:
            continue
        if entity is not None:
            used = uses.used([os.path.join(modules_dir, f) for f in m["own"]], m["shared"])
            if (rel, entity) not in used:
                continue
        prefixes |= m["prefixes"] | m["derived"]
    return prefixes


def load_groups():
    groups, current = {}, None
    with open(GROUPS) as f:
        for line in f:
            line = line.rstrip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("[") and line.endswith("]"):
                current = line[1:-1]
                continue
            for name in line.split():
                groups[name] = current
    return groups


def load_equivalents():
    ids = {}
    if os.path.exists(EQUIVALENT):
        with open(EQUIVALENT) as f:
            for line in f:
                if not line.strip() or line.startswith("#"):
                    continue
                parts = line.split(None, 2)
                if len(parts) >= 2:
                    ids[parts[1]] = line.rstrip()
    return ids


# ---------------------------------------------------------------------------------------------
# The parts beside the modules: their own sources, and how their tests are found.
#
# `label` picks a part's own tests (`ctest -L`), `names` narrows them (`-R`); `own` are the
# targets those tests need. A mutant they let through meets every test that holds the changed
# file: the launcher's code only the launcher's tests, the runtime's and the stand-in's nearly
# the whole suite, so all of it runs.

PARTS = {
    "launcher": dict(dirs=["launcher"], skip=["launcher/tests", "launcher/standins"], label="launcher",
                     own=["launcher_tests"], holders="own"),
    "runtime": dict(dirs=["runtime"], label="runtime", own=["runtime_tests"], holders="all"),
    "platform/qeldata": dict(dirs=["platform/qeldata"], label="platform/qeldata", own=["qeldata_tests"],
                             holders="all"),
    "platform/lpi": dict(dirs=["platform/lpi"], skip=["platform/lpi/tests"], label="platform/lpi",
                         own=["lpi_tests"], holders="all"),
    "platform/engine": dict(dirs=["platform/engine"], label="platform/engine", own=["host_tests", "qelhost"],
                            holders="all"),
    "platform/bases": dict(dirs=["platform/bases"], skip=["platform/bases/testing"], label="platform/bases",
                           own=["Tracker_log_tests", "basic_log_tests", "joueur_log_tests", "etre_log_tests"],
                           holders="all"),
    "platform/win32": dict(dirs=["platform/win32"], label="launcher", names="^LayerTest\\.",
                           own=["launcher_tests"], holders="all"),
}


def expand_units(names):
    """`platform` stands for its five parts."""
    out = []
    for n in names:
        n = n.rstrip("/")
        out += sorted(p for p in PARTS if p.startswith("platform/")) if n == "platform" else [n]
    return out


def part_files(name, source_root):
    """A part's own sources, as paths from the checkout's root: its tests and test aids left out."""
    part = PARTS[name]
    files = []
    for d in part["dirs"]:
        for dirpath, dirnames, filenames in os.walk(os.path.join(source_root, d)):
            rel_dir = os.path.relpath(dirpath, source_root)
            dirnames[:] = sorted(x for x in dirnames if x != "tests" and os.path.join(rel_dir, x) not in part.get("skip", []))
            files += [os.path.join(rel_dir, f) for f in sorted(filenames) if f.endswith((".cpp", ".h"))]
    return files


def part_of(rel):
    """The part a file (a path from the root) belongs to, or None: a module's file."""
    for name, part in PARTS.items():
        if any(rel.startswith(d + "/") for d in part["dirs"]):
            return name
    return None


def source_path(source_root, rel):
    """Where a mutant's file is: a part's files are named from the root, a module's from modules/."""
    return os.path.join(source_root, rel) if part_of(rel) else os.path.join(source_root, "modules", rel)


# ---------------------------------------------------------------------------------------------
# Finding every kind in a file, once


def parse_counts(text, default):
    """`25` (that many of any kind) or `first=10,new=25`: how many a unit draws of each family."""
    if text is None:
        return dict(default)
    text = str(text)
    if "=" not in text:
        return {"any": int(text)}
    out = {}
    for item in text.split(","):
        k, v = item.split("=")
        if k.strip() not in ("first", "new"):
            raise ValueError(f"--per-module: {k!r} is neither first nor new")
        out[k.strip()] = int(v)
    return out


class Finder:
    """Every mutant of a file, of the kinds asked for: the text kinds found here, the new ones
    with libclang, in worker processes, cached on disk by the file's text and flags."""

    def __init__(self, source_root, flags, kinds, cache_dir, jobs):
        self.root, self.flags, self.kinds = source_root, flags, set(kinds)
        self.cache_dir, self.jobs = cache_dir, jobs
        self.found = {}
        os.makedirs(cache_dir, exist_ok=True)

    def prefetch(self, rels):
        """Parses the files not yet known, several at once."""
        want_new = bool(self.kinds & set(NEW_KINDS))
        todo = [r for r in sorted(set(rels)) if r not in self.found]
        if not want_new:
            for r in todo:
                self.found[r] = self._text(r)
            return
        from .clang_kinds import flags_for  # noqa: PLC0415 (only where new kinds are asked for)

        work = []
        for r in todo:
            path = source_path(self.root, r)
            args = flags_for(path, self.flags)
            with open(path, "rb") as f:
                key = hashlib.sha1(f.read() + b"\0" + r.encode() + b"\0" + " ".join(args).encode() + b"\0v1").hexdigest()
            work.append((r, path, args, os.path.join(self.cache_dir, key + ".pickle")))
        missing = [w for w in work if not os.path.exists(w[3])]
        if missing:
            with concurrent.futures.ProcessPoolExecutor(max(1, self.jobs)) as pool:
                list(pool.map(_parse_to_cache, missing))
        for r, path, args, cached in work:
            with open(cached, "rb") as f:
                new = pickle.load(f)
            self.found[r] = self._text(r) + new

    def _text(self, rel):
        _, found = find_mutants(source_path(self.root, rel), rel)
        return found

    def of(self, rel):
        if rel not in self.found:
            self.prefetch([rel])
        return [m for m in self.found[rel] if m.op in self.kinds]


def _parse_to_cache(item):
    from .clang_kinds import find_new  # noqa: PLC0415

    rel, path, args, cached = item
    try:
        found = find_new(path, rel, args)
    except Exception as e:  # a file libclang cannot read gives no new mutant, and says so
        print(f"mutants: {rel}: not parsed ({e})", flush=True)
        found = []
    tmp = cached + ".tmp%d" % os.getpid()
    with open(tmp, "wb") as f:
        pickle.dump(found, f)
    os.replace(tmp, cached)


def draw(candidates, seed, name, counts, equivalents):
    """A seeded draw from a unit's mutants: per family, kinds taken in turn (each kind's own
    mutants shuffled), so a kind with many mutants does not crowd out the others. The order is
    drawn over every mutant, listed as equivalent or not, and the first that are not make the
    sample: judging one equivalent replaces it alone, the rest of the sample stays."""
    rng = random.Random(f"{seed}:{name}")
    candidates = sorted(candidates, key=lambda m: m.id)
    if "any" in counts:
        rng.shuffle(candidates)
        kept = [m for m in candidates if m.id not in equivalents]
        return kept[: counts["any"]] if counts["any"] else kept
    chosen = []
    for fam, kinds in (("first", FIRST_KINDS), ("new", NEW_KINDS)):
        if fam not in counts:
            continue
        queues = []
        for kind in kinds:
            q = [m for m in candidates if m.op == kind]
            random.Random(f"{seed}:{name}:{kind}").shuffle(q)
            q = [m for m in q if m.id not in equivalents]
            if q:
                queues.append(q)
        rng.shuffle(queues)
        picked, limit = [], counts[fam]
        while queues and (not limit or len(picked) < limit):
            for q in list(queues):
                if limit and len(picked) >= limit:
                    break
                picked.append(q.pop(0))
                if not q:
                    queues.remove(q)
        chosen += picked
    return chosen


def sample(modules, uses, names, seed, counts, equivalents, finder, modules_dir):
    """Per unit (counts: how many of each family, by unit), a seeded draw of its mutants. A module's are those of its own files and of the
    shared routines it uses (a mutant outside every routine of a shared file counts as used); a
    part's, those of its own sources."""
    files = {}
    for name in names:
        if name in PARTS:
            files[name] = {f: None for f in part_files(name, finder.root)}
        else:
            files[name] = drawable(modules, uses, name, modules_dir)
    finder.prefetch([f for fs in files.values() for f in fs])
    chosen = {}
    for name in names:
        candidates = []
        for f, entities in sorted(files[name].items()):
            found = finder.of(f)
            if f.startswith("shared/") and not part_of(f):
                ents = uses.of_file(f)
                for mu in found:
                    if mu.entity is None:
                        mu.entity = ents.owner(mu.start)
            candidates += [m for m in found if entities is None or m.entity is None or m.entity in entities]
        chosen[name] = draw(candidates, seed, name, counts[name], equivalents)
    return chosen
