#!/usr/bin/env python3
"""Mutation runner: one-line faults put into a module's code, one at a time, against its tests.

    scripts/mutants.py labo_log                       25 mutants of one module (a source directory)
    scripts/mutants.py --group "Traps, powers and rewards"   every module of a group
    scripts/mutants.py --all --seed 7                 every module, a sample of 25 each
    scripts/mutants.py labo_log --list                the sample, not run
    scripts/mutants.py --survivors build/mutants/report-1.json   a run's survivors, time-outs and errors again

For a module it lists the mutants of its own sources and of the shared routines it uses
(modules/shared): a comparison made inclusive or exclusive (<, <=, >, >=) or turned (==, !=),
&& and || exchanged, a numeric literal moved by one (one of 100 or more, or one on a line that
arms a timer or names a delay, a period or a rate, also multiplied and divided by ten), a call
statement or an attribute write dropped, and two adjacent arguments of an engine call (lpi)
exchanged. It draws a seeded sample per module, leaves out the mutants listed in
scripts/mutants-equivalent.txt, and runs each mutant in a work tree of its own: the file
changed, the libraries and test programs concerned rebuilt, and the tests labelled with the
changed file (`ctest -L <file>`) that can see it run: the drawing module's first, then those of
every other module that uses the changed routine, each test with a time-out. A mutant is caught when a test fails, timed out when one runs out
of time, survived when all pass, and did not compile when the build fails. The report,
build/mutants/report-<seed>.{txt,json} (or --report), lists every mutant with its file and
line and sums it up per module and per group (scripts/module-groups.txt).
"""
import argparse
import atexit
import concurrent.futures
import hashlib
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MODULES = os.path.join(ROOT, "modules")
EQUIVALENT = os.path.join(ROOT, "scripts", "mutants-equivalent.txt")
GROUPS = os.path.join(ROOT, "scripts", "module-groups.txt")

# ---------------------------------------------------------------------------------------------
# Finding mutants


def code_only(text):
    """The text with comments, string and character literals and preprocessor lines other than
    #define blanked to spaces, so that positions stay those of the text."""
    out = list(text)
    i, n = 0, len(text)
    line_start = True

    def blank(a, b):
        for k in range(a, b):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if line_start and c in " \t":
            i += 1
            continue
        if line_start and c == "#":
            # A preprocessor line, with its continuations: only a #define's value stays.
            end = i
            while True:
                end = text.find("\n", end)
                if end < 0:
                    end = n
                    break
                if text[end - 1] != "\\":
                    break
                end += 1
            m = re.match(r"#\s*define\s+\w+(\([^)]*\))?", text[i:end])
            if m:
                blank(i, i + m.end())
                line_start = False
                i += m.end()
                continue
            blank(i, end)
            i = end
            continue
        line_start = c == "\n"
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            blank(i, end)
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            blank(i, end)
            i = end
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                i += 1
                continue
            close = ")" + m.group(1) + '"'
            end = text.find(close, i + m.end())
            end = n if end < 0 else end + len(close)
            blank(i, end)
            i = end
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():
                i += 1  # a digit separator
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            blank(i, min(j + 1, n))
            i = j + 1
        else:
            i += 1
    return "".join(out)


class Mutant:
    __slots__ = ("file", "line", "start", "end", "replacement", "op", "what", "id", "entity")

    def __init__(self, file, line, start, end, replacement, op, what):
        self.file, self.line, self.start, self.end = file, line, start, end
        self.replacement, self.op, self.what = replacement, op, what
        self.id = None
        self.entity = None

    def apply(self, text):
        return text[: self.start] + self.replacement + text[self.end :]

    def as_dict(self):
        return {"id": self.id, "file": self.file, "line": self.line, "op": self.op, "what": self.what}


NUMBER = re.compile(r"(?<![\w.])(0[xX][0-9a-fA-F]+|\d+\.\d*|\.\d+|\d+)([eE][+-]?\d+)?([uUlLfF]*)(?![\w.])")
COMPARISON = re.compile(r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)")
LOGIC = re.compile(r"(?<=\s)(&&|\|\|)(?=\s)")
TIMING = re.compile(r"STARTLOGIC|[Dd]elay|[Pp]eriod|[Rr]ate\b|[Rr]ates?[A-Z_]|[Tt]empo|Ms\b|_MS\b|[Dd]uration")
KEYWORDS = {"return", "if", "else", "while", "for", "switch", "case", "do", "sizeof", "delete", "new",
            "static_assert", "throw", "goto", "using", "typedef", "template", "namespace", "assert"}
TURNED = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
WRITE_CALL = re.compile(r"(SetAttributeOf|SetAttribute|SetValue|SETVALUE|Write\w*)$")
# A declaration of an array: its size is not behaviour.
ARRAY_DECLARATION = re.compile(r"^\s*(?:static\s+|constexpr\s+|const\s+|inline\s+)*[\w:<>,]+\s+\w+\s*\[[^\]]*$")


def matching(code, i, open_c="(", close_c=")"):
    """Index of the bracket closing the one at i, or -1."""
    depth = 0
    for k in range(i, len(code)):
        if code[k] == open_c:
            depth += 1
        elif code[k] == close_c:
            depth -= 1
            if depth == 0:
                return k
    return -1


def split_arguments(code, open_at, close_at):
    """(start, end) of each argument between the parentheses, at their own depth."""
    spans, depth, start = [], 0, open_at + 1
    for k in range(open_at + 1, close_at):
        c = code[k]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            spans.append((start, k))
            start = k + 1
    spans.append((start, close_at))
    out = []
    for a, b in spans:
        while a < b and code[a].isspace():
            a += 1
        while b > a and code[b - 1].isspace():
            b -= 1
        out.append((a, b))
    return out


def number_variants(token, value_text, exponent, suffix, timing):
    """The literals a number is moved to."""
    if value_text.lower().startswith("0x"):
        v = int(value_text, 16)
        outs = [v + 1] + ([v - 1] if v > 0 else [])
        return [hex(x) + suffix for x in outs]
    is_float = "." in value_text or exponent
    v = float(value_text + (exponent or "")) if is_float else int(value_text)
    outs = [v + 1, v - 1]
    if v != 0 and (abs(v) >= 100 or timing):
        outs += [v * 10, v / 10]
    texts = []
    for x in outs:
        if is_float or (isinstance(x, float) and not x.is_integer()):
            t = repr(float(x))
            if "e" in t or "E" in t:
                t = "%.17g" % x
                if "." not in t and "e" not in t:
                    t += ".0"
        else:
            t = str(int(x))
        if t.startswith("-"):
            t = "(" + t + ")"
        if t != token:
            texts.append(t + ("" if is_float and "f" not in suffix.lower() else suffix))
    seen, unique = set(), []
    for t in texts:
        if t not in seen:
            seen.add(t)
            unique.append(t)
    return unique


def statement_spans(code):
    """(start, end) of every statement that ends with ';' at bracket depth 0 of its own braces:
    from the first character after the previous ';', '{' or '}' to the ';' itself."""
    spans = []
    depth = 0
    start = 0
    for k, c in enumerate(code):
        if c in "([":
            depth += 1
        elif c in ")]":
            depth -= 1
        elif depth == 0 and c in "{}":
            start = k + 1
        elif depth == 0 and c == ";":
            a = start
            while a < k and code[a].isspace():
                a += 1
            spans.append((a, k + 1))
            start = k + 1
    return spans


CALLEE = re.compile(r"(?:[A-Za-z_]\w*\s*(?:::|\.|->)\s*)*([A-Za-z_]\w*)\s*(?:<[^;()]*>)?\s*\(")
GUARD = re.compile(r"(?:else\s+)?(?:if|while)\s*\(")
LVALUE = re.compile(r"[A-Za-z_][\w]*(?:\s*(?:\.|->|::)\s*[A-Za-z_]\w*|\s*\[[^\]]*\])*\s*(?:=|\+=|-=|\*=|/=)(?!=)")


def droppable(code, a, b):
    """What dropping the statement code[a:b] drops, as (op, start) of the part dropped, or None.
    A statement behind `if (...)`, `while (...)` or `else` on its own line is dropped alone."""
    text = code[a:b]
    m = GUARD.match(text)
    if m:
        close = matching(code, a + m.end() - 1)
        if close < 0 or close >= b:
            return None
        a = close + 1
        while a < b and code[a].isspace():
            a += 1
        text = code[a:b]
    elif text.startswith("else") and len(text) > 4 and text[4].isspace():
        a += 4
        while a < b and code[a].isspace():
            a += 1
        text = code[a:b]
    m = CALLEE.match(text)
    if m and m.group(1) not in KEYWORDS and not m.group(1).startswith("QEL_"):
        close = matching(code, a + m.end() - 1)
        if close >= 0 and code[close + 1 : b].strip() == ";":
            return ("write" if WRITE_CALL.search(m.group(1)) else "call", a)
    m = LVALUE.match(text)
    if m and text.split()[0] not in KEYWORDS:
        return ("write", a)
    return None


def find_mutants(path, rel):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    code = code_only(text)
    line_starts = [0] + [m.end() for m in re.finditer("\n", text)]

    def line_of(pos):
        lo, hi = 0, len(line_starts) - 1
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if line_starts[mid] <= pos:
                lo = mid
            else:
                hi = mid - 1
        return lo + 1

    # What static_assert checks is checked by the compiler: its lines are no behaviour.
    asserted = set()
    for m in re.finditer(r"\bstatic_assert\s*\(", code):
        close = matching(code, m.end() - 1)
        asserted.update(range(line_of(m.start()), line_of(close if close > 0 else m.end()) + 1))
    found = []
    lines = code.split("\n")
    for no, line in enumerate(lines, 1):
        base = line_starts[no - 1]
        if no in asserted:
            continue
        for m in COMPARISON.finditer(line):
            op = m.group(1)
            found.append(Mutant(rel, no, base + m.start(), base + m.end(), TURNED[op], "comparison",
                                f"`{op}` → `{TURNED[op]}`"))
        for m in LOGIC.finditer(line):
            other = "||" if m.group(1) == "&&" else "&&"
            found.append(Mutant(rel, no, base + m.start(), base + m.end(), other, "logic", f"`{m.group(1)}` → `{other}`"))
        timing = bool(TIMING.search(line))
        for m in NUMBER.finditer(line):
            before = line[: m.start()]
            if ARRAY_DECLARATION.match(before) and line[m.end() :].lstrip().startswith("]"):
                continue
            token = m.group(0)
            for t in number_variants(token, m.group(1), m.group(2), m.group(3), timing):
                found.append(Mutant(rel, no, base + m.start(), base + m.end(), t, "number", f"`{token}` → `{t}`"))
    for a, b in statement_spans(code):
        d = droppable(code, a, b)
        if d:
            op, start = d
            shown = " ".join(text[start:b].split())
            if len(shown) > 90:
                shown = shown[:87] + "..."
            found.append(Mutant(rel, line_of(start), start, b, ";" + "\n" * text.count("\n", start, b), op,
                                f"drop `{shown}`"))
    for m in re.finditer(r"(?<![\w])lpi\s*\(", code):
        open_at = m.end() - 1
        close = matching(code, open_at)
        if close < 0:
            continue
        args = split_arguments(code, open_at, close)
        for k in range(1, len(args) - 1):
            (a1, b1), (a2, b2) = args[k], args[k + 1]
            x, y = text[a1:b1], text[a2:b2]
            if x == y or not x or not y:
                continue
            found.append(Mutant(rel, line_of(a1), a1, b2, y + text[b1:a2] + x, "swap",
                                f"swap `{' '.join(x.split())}` and `{' '.join(y.split())}` (arguments {k + 1}, {k + 2})"))
    # Identities: the file, the operator, the text of the line (so that an edit elsewhere keeps
    # them), what is replaced by what, and the count of the same change before it on the line.
    seen = {}
    for mu in found:
        line_text = " ".join(text[line_starts[mu.line - 1] : text.find("\n", mu.start) if "\n" in text[mu.start:] else len(text)].split())
        key = (mu.file, mu.op, line_text, text[mu.start : mu.end], mu.replacement)
        seen[key] = seen.get(key, 0) + 1
        h = hashlib.sha1("\0".join(map(str, key + (seen[key],))).encode()).hexdigest()
        mu.id = h[:10]
    return text, found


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


def sample(modules, uses, names, seed, per_module, equivalents):
    """Per module, a seeded draw of its mutants: those of its own files, and those of the shared
    routines it uses (a mutant outside every routine of a shared file counts as used)."""
    cache = {}
    chosen = {}
    for name in names:
        candidates = []
        for f, entities in sorted(drawable(modules, uses, name, MODULES).items()):
            if f not in cache:
                text, found = find_mutants(os.path.join(MODULES, f), f)
                ents = uses.of_file(f) if f.startswith("shared/") else None
                for mu in found:
                    mu.entity = ents.owner(mu.start) if ents else None
                cache[f] = found
            candidates += [m for m in cache[f] if entities is None or m.entity is None or m.entity in entities]
        # The order is drawn over every mutant, listed as equivalent or not, and the first that are not
        # make the sample: judging one equivalent replaces it alone, the rest of the sample stays.
        candidates.sort(key=lambda m: m.id)
        random.Random(f"{seed}:{name}").shuffle(candidates)
        candidates = [m for m in candidates if m.id not in equivalents]
        chosen[name] = candidates[:per_module] if per_module else candidates
    return chosen


# ---------------------------------------------------------------------------------------------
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
            self.forget_objects_of(os.path.join(self.src, "modules", rel))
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

    def build_targets(self, targets, timeout):
        try:
            r = subprocess.run(["ninja", "-C", self.build, "-j", str(self.build_jobs), *targets],
                               capture_output=True, text=True, timeout=timeout, env=self.env)
        except subprocess.TimeoutExpired:
            return False, "build timed out"
        return r.returncode == 0, r.stdout[-4000:] + r.stderr[-2000:]

    def run_tests(self, label, timeout, stop_on_failure=True, names=None, exclude=(), jobs=None):
        cmd = ["ctest", "--test-dir", self.build, "-L", label, "-j", str(jobs or self.test_jobs), "--timeout",
               str(timeout), "--no-label-summary"]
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
        return os.path.join(self.src, "modules", rel)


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


def baseline(tree, rel, holders, progress, args):
    """The unchanged code's tests of a file, run once in whichever tree comes first: (time-out,
    tests that fail with no mutant in place), or why there is none."""
    with progress["lock"]:
        entry = progress["baselines"].setdefault(rel, {"event": threading.Event(), "result": None, "owner": None})
        mine = entry["owner"] is None
        if mine:
            entry["owner"] = tree
    if not mine:
        entry["event"].wait()
        return entry["result"]
    prefixes = progress["file_prefixes"][rel]
    try:
        part = Part(holders, [], prefixes)
        targets, names = part.targets, part.names
        if not targets:
            result = "no test is labelled with the file"
        else:
            ok, out = tree.build_targets(targets, args.build_timeout)
            if not ok:
                result = "the unchanged tree does not build: " + first_error(out)
            else:
                tree.built |= set(targets)
                label = "^" + re.escape(rel) + "$"
                # One run for every tree: it may take the whole machine.
                code, failed, durations, out = tree.run_tests(label, 600, stop_on_failure=False, names=names,
                                                              jobs=os.cpu_count())
                broken = sorted(n for n, _ in failed)
                if code != 0 and not broken:
                    result = "the unchanged tree's tests do not run: " + out[-300:]
                else:
                    if broken:
                        # Tests that fail without a mutant say nothing of one: left out, and said.
                        with progress["lock"]:
                            progress.setdefault("broken", set()).update(broken)
                    timeout = max(args.min_timeout, int(args.timeout_factor * max(durations or [1.0])) + 1)
                    result = (timeout, broken)
    except Exception as e:  # a tree that cannot run still lets the others go on
        result = f"the baseline failed: {e}"
    entry["result"] = result
    entry["event"].set()
    return result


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
# Reports

STATUSES = ["caught", "timed out", "survived", "same code", "judged equivalent", "did not compile", "no tests", "error"]


def tally(entries):
    counts = {s: 0 for s in STATUSES}
    for e in entries:
        counts[e["status"]] = counts.get(e["status"], 0) + 1
    killed = counts["caught"] + counts["timed out"]
    judged = killed + counts["survived"]
    row = [len(entries), counts["caught"], counts["timed out"], counts["survived"],
           counts["same code"] + counts["judged equivalent"], counts["did not compile"],
           counts["no tests"] + counts["error"]]
    score = f"{100.0 * killed / judged:.1f} %" if judged else "-"
    return row, score


COLUMNS = ("drawn | caught | timed out | survived | same code or judged equivalent | did not compile | other | "
           "caught of those that run")


def write_report(path, runs, seed, per_module, groups, broken=()):
    """A table per module and per group, then every mutant by status; and the same as JSON."""
    head = [f"# Mutants, seed {seed}, {per_module or 'all'} per module", "",
            "Score: caught and timed out of those caught, timed out or survived (a mutant that did not",
            "compile, compiled to the same code or is listed as equivalent is out).", ""]
    if broken:
        head += ["Tests that failed with no mutant in place, left out: " + ", ".join(broken), ""]
    table = ["| module | group | " + COLUMNS + " |", "|---" * 10 + "|"]
    by_group = {}
    for name in sorted(runs):
        group = groups.get(name, "(no group)")
        by_group.setdefault(group, []).extend(runs[name])
        row, score = tally(runs[name])
        table.append(f"| {name} | {group} | " + " | ".join(map(str, row)) + f" | {score} |")
    group_table = ["| group | " + COLUMNS + " |", "|---" * 9 + "|"]
    for group in sorted(by_group):
        row, score = tally(by_group[group])
        group_table.append(f"| {group} | " + " | ".join(map(str, row)) + f" | {score} |")
    row, score = tally([e for es in runs.values() for e in es])
    group_table.append("| all | " + " | ".join(map(str, row)) + f" | {score} |")
    body = []
    for status in ["survived", "timed out", "error", "no tests", "judged equivalent", "did not compile", "same code",
                   "caught"]:
        chosen = [(n, e) for n, es in sorted(runs.items()) for e in es if e["status"] == status]
        if not chosen:
            continue
        body += [f"## {status}", ""]
        for name, e in sorted(chosen, key=lambda x: (x[0], x[1]["file"], x[1]["line"])):
            detail = f" ({e['detail']})" if e.get("detail") and status != "survived" else ""
            body.append(f"- {name} {e['id']} {e['file']}:{e['line']} {e['op']}: {e['what']}{detail}")
        body.append("")
    with open(path + ".txt", "w") as f:
        f.write("\n".join(head + group_table + [""] + table + [""] + body))
    with open(path + ".json", "w") as f:
        json.dump({"seed": seed, "perModule": per_module, "modules": runs, "brokenTests": list(broken)}, f, indent=1)
    return "\n".join(group_table)


# ---------------------------------------------------------------------------------------------


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("modules", nargs="*", help="source directories below modules/")
    parser.add_argument("--all", action="store_true", help="every module")
    parser.add_argument("--group", action="append", default=[], help="every module of a group (scripts/module-groups.txt)")
    parser.add_argument("--seed", default="1")
    parser.add_argument("--per-module", type=int, default=25, help="mutants drawn per module; 0: all of them")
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
    global MODULES
    MODULES = os.path.join(source, "modules")
    uses = Uses(MODULES)
    groups = load_groups()
    equivalents = load_equivalents()

    previous = None
    if args.survivors:
        with open(args.survivors) as f:
            previous = json.load(f)
        args.seed = previous["seed"]
        args.per_module = previous["perModule"]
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
            names = sorted(n for n in modules if n != "shared/tests")
        if not names:
            parser.error("name modules, a --group or --all")
    for n in names:
        if n not in modules or n == "shared/tests":
            sys.exit(f"mutants: {n} is not a module directory with builds")
    names = sorted(set(names))

    # Again: the mutants are found by identifier among all of a module's, whatever the sample.
    chosen = sample(modules, uses, names, args.seed, 0 if previous or args.ids else args.per_module, equivalents)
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
        shared = rel.startswith("shared/")
        by_drawer = {}
        for m in ms:
            by_drawer.setdefault(drawers[m.id][0], []).append(m)  # the first to draw it runs it
        for n, group in by_drawer.items():
            step = 3 if shared else len(group)
            for k in range(0, len(group), step):
                part = group[k : k + step]
                who = {m.id: users(modules, uses, rel, m.entity, MODULES) for m in part} if shared else {}
                tasks.append(Task(rel, part, modules[n]["prefixes"], who))
    # What each file's baseline runs: every test any of its tasks may run.
    file_prefixes = {}
    for t in tasks:
        if t.rel in file_prefixes and file_prefixes[t.rel] is None:
            continue
        file_prefixes[t.rel] = None if t.needed is None else (file_prefixes.get(t.rel) or set()) | t.needed
    tasks.sort(key=lambda t: -len(t.mutants) * (8 if t.rel.startswith("shared/") else 1))
    jobs = max(1, min(args.jobs, len(tasks) or 1))
    # Builds share the machine: most of a tree's time goes to one file at a time, so a tree takes a
    # little more than half its share of cores.
    trees = [WorkTree(work, k, max(2, cpus // (2 * jobs) + 1), max(2, cpus // jobs), None) for k in range(jobs)]
    progress = {"done": len(results), "total": len(unique), "quiet": args.quiet, "log": log, "drawers": drawers,
                "source": source, "lock": lock, "baselines": {}, "file_prefixes": file_prefixes,
                "holders": holders_of(index)}
    started = time.time()
    print(f"mutants: {len(unique)} mutants of {len(names)} modules in {len(by_file)} files, {jobs} work trees", flush=True)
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
    table = write_report(report, runs, args.seed, args.per_module, groups, sorted(progress.get("broken", ())))
    print(table)
    if progress.get("broken"):
        print("mutants: these tests failed with no mutant in place and were left out: " +
              ", ".join(sorted(progress["broken"])))
    print(f"mutants: {progress['done']} run in {time.time() - started:.0f} s; report {report}.txt and .json")
    return 0


if __name__ == "__main__":
    sys.exit(main())
