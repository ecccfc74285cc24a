"""Mutants made from the parsed code (libclang): a name for another, operands, branches and
statements swapped, a loop's or an early exit's control dropped, distant arguments swapped and an
index moved by one. Each is found where the syntax tree says it is, so that most compile."""
import hashlib
import json
import os
import shlex

from .text_kinds import Mutant, code_only


_ci = None


def cindex():
    """libclang's bindings (Debian's python3-clang-19), loaded once."""
    global _ci
    if _ci is None:
        import clang.cindex as ci  # noqa: PLC0415 (the runner re-runs itself where these load)

        if not ci.Config.loaded:
            for lib in ("/usr/lib/llvm-19/lib/libclang.so.1", "/usr/lib/x86_64-linux-gnu/libclang-19.so.1"):
                if os.path.exists(lib):
                    ci.Config.set_library_file(lib)
                    break
        _ci = ci
    return _ci


# ---------------------------------------------------------------------------------------------
# Flags


def load_flags(build_dir):
    """Per source file, the flags libclang needs of its compile command (includes, defines, the
    standard)."""
    path = os.path.join(build_dir, "compile_commands.json")
    with open(path) as f:
        entries = json.load(f)
    flags = {}
    for e in entries:
        args = e.get("arguments") or shlex.split(e["command"])
        keep, it = [], iter(args[1:])
        for a in it:
            if a in ("-I", "-isystem", "-iquote", "-D"):
                keep += [a, next(it, "")]
            elif a.startswith(("-I", "-isystem", "-iquote", "-D", "-std=")):
                keep.append(a)
        flags[os.path.normpath(e["file"])] = keep
    return flags


def flags_for(path, flags):
    """A file's own flags, or those of the compiled file nearest to it (a header's)."""
    path = os.path.normpath(path)
    if path in flags:
        return flags[path]
    best, best_len = None, -1
    for f in flags:
        n = len(os.path.commonpath([f, path]))
        if n > best_len or (n == best_len and best is not None and f < best):
            best, best_len = f, n
    return flags.get(best, [])


# ---------------------------------------------------------------------------------------------
# Finding


LOOPS = {"FOR_STMT", "WHILE_STMT", "DO_STMT", "CXX_FOR_RANGE_STMT"}
FUNCTIONS = {"FUNCTION_DECL", "CXX_METHOD", "CONSTRUCTOR", "DESTRUCTOR", "FUNCTION_TEMPLATE", "LAMBDA_EXPR",
             "CONVERSION_FUNCTION"}
ARITHMETIC = {"INT", "UINT", "LONG", "ULONG", "LONGLONG", "ULONGLONG", "SHORT", "USHORT", "FLOAT", "DOUBLE",
              "LONGDOUBLE", "CHAR_S", "UCHAR", "SCHAR", "CHAR_U"}
EXITS = {"RETURN_STMT", "BREAK_STMT", "CONTINUE_STMT"}


class Finder:
    def __init__(self, path, rel, text, args):
        self.path, self.rel, self.text = path, rel, text
        self.raw = text.encode("utf-8")
        self.code = code_only(text).encode("utf-8")
        self.found = []
        ci = cindex()
        self.kinds = ci.CursorKind
        header = path.endswith((".h", ".hpp"))
        tu = ci.Index.create().parse(path, args=list(args) + ["-x", "c++"] + (["-Wno-pragma-once-outside-header"] if header else []),
                                     options=ci.TranslationUnit.PARSE_INCOMPLETE if header else 0)
        self.tu = tu
        self.line_starts = [0] + [k + 1 for k, b in enumerate(self.raw) if b == 10]
        # Names each routine reads or writes, and the constants the file names, by type.
        self.routine_names = {}
        self.file_constants = {}
        self.file_fields = {}
        self.refs = []
        self.walk(tu.cursor, [])
        self.names()

    # -- positions ----------------------------------------------------------------------------

    def mine(self, c):
        e = c.extent
        return (e.start.file is not None and e.end.file is not None and os.path.samefile(e.start.file.name, self.path)
                and e.start.file.name == e.end.file.name and 0 <= e.start.offset <= e.end.offset <= len(self.raw))

    def span(self, c):
        return c.extent.start.offset, c.extent.end.offset

    def t(self, a, b):
        return self.raw[a:b].decode("utf-8", "replace")

    def line_of(self, offset):
        lo, hi = 0, len(self.line_starts) - 1
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if self.line_starts[mid] <= offset:
                lo = mid
            else:
                hi = mid - 1
        return lo + 1

    def add(self, a, b, replacement, kind, what):
        # Byte offsets to character offsets of the text (sources are ASCII but for comments).
        ca = len(self.raw[:a].decode("utf-8", "replace"))
        cb = len(self.raw[:b].decode("utf-8", "replace"))
        self.found.append(Mutant(self.rel, self.line_of(a), ca, cb, replacement, kind, what))

    def clean(self, a, b):
        """Code with no comment or preprocessor line inside: a macro's use would mislead."""
        seg = self.code[a:b]
        return b"#" not in self.raw[a:b] or seg.count(b"#") == self.raw[a:b].count(b"#")

    # -- the walk -----------------------------------------------------------------------------

    def walk(self, c, stack):
        k = c.kind.name
        if stack and self.mine(c):
            self.visit(c, k, stack)
        if k == "STATIC_ASSERT":
            return  # what the compiler checks is no behaviour
        stack.append(c)
        for child in c.get_children():
            self.walk(child, stack)
        stack.pop()

    def routine(self, stack):
        for c in reversed(stack):
            if c.kind.name in FUNCTIONS:
                return c
        return None

    def visit(self, c, k, stack):
        if k in ("DECL_REF_EXPR", "MEMBER_REF_EXPR"):
            self.reference(c, k, stack)
        elif k == "BINARY_OPERATOR":
            self.binary(c)
        elif k == "CALL_EXPR":
            self.call(c)
        elif k == "UNARY_OPERATOR":
            self.unary(c)
        elif k == "CONDITIONAL_OPERATOR":
            kids = list(c.get_children())
            if len(kids) == 3 and all(self.mine(x) for x in kids):
                self.negate(kids[0])
                (a1, b1), (a2, b2) = self.span(kids[1]), self.span(kids[2])
                x, y = self.t(a1, b1), self.t(a2, b2)
                if x != y and b1 <= a2:
                    self.add(a1, b2, y + self.t(b1, a2) + x, "branches", f"swap `{short(x)}` and `{short(y)}`")
        elif k in ("IF_STMT", "WHILE_STMT"):
            kids = list(c.get_children())
            cond = kids[0] if kids else None
            if cond is not None and self.mine(cond) and cond.kind.name not in ("DECL_STMT", "VAR_DECL"):
                self.negate(cond)
        elif k == "COMPOUND_STMT":
            self.statements(c)
        elif k in ("BREAK_STMT", "CONTINUE_STMT"):
            for p in reversed(stack):
                name = p.kind.name
                if name in LOOPS:
                    self.drop(c, k == "BREAK_STMT" and "break" or "continue")
                    break
                if name == "SWITCH_STMT" or name in FUNCTIONS:
                    break
        elif k == "RETURN_STMT":
            for p in reversed(stack):
                name = p.kind.name
                if name in FUNCTIONS:
                    break
                if name in LOOPS or name in ("IF_STMT", "CASE_STMT", "DEFAULT_STMT"):
                    self.drop(c, "return")
                    break
        elif k == "ARRAY_SUBSCRIPT_EXPR":
            kids = list(c.get_children())
            if len(kids) == 2 and self.mine(kids[1]):
                self.index(kids[1])

    # -- name ---------------------------------------------------------------------------------

    @staticmethod
    def type_key(t):
        t = t.get_canonical()
        if t.kind.name in ("LVALUEREFERENCE", "RVALUEREFERENCE"):
            t = t.get_pointee().get_canonical()
        s = t.spelling
        return s[6:] if s.startswith("const ") else s

    def reference(self, c, k, stack):
        r = c.referenced
        if r is None:
            return
        rk = r.kind.name
        a, b = self.span(c)
        text = self.t(a, b)
        name = r.spelling
        if not name or not text.endswith(name):
            return
        token = (b - len(name.encode()), b)
        if rk == "ENUM_CONSTANT_DECL":
            pool = ("enum", r.semantic_parent.hash if r.semantic_parent else 0)
            self.file_constants.setdefault(pool, {})[name] = r
            self.refs.append((token, name, pool, "constant"))
            return
        if rk not in ("VAR_DECL", "PARM_DECL", "FIELD_DECL"):
            return
        key = self.type_key(r.type)
        parent = r.semantic_parent
        pk = parent.kind.name if parent else ""
        if rk == "VAR_DECL" and r.type.is_const_qualified() and pk in ("NAMESPACE", "TRANSLATION_UNIT", "CLASS_DECL",
                                                                       "STRUCT_DECL"):
            pool = ("const", parent.hash, key)
            self.file_constants.setdefault(pool, {})[name] = r
            self.refs.append((token, name, pool, "constant"))
            return
        if rk == "FIELD_DECL" and text != name:
            # A member reached through an object: another member of its type.
            pool = ("field", parent.hash if parent else 0, key)
            self.file_fields.setdefault(pool, {})[name] = r
            self.refs.append((token, name, pool, "field"))
            return
        fn = self.routine(stack)
        if fn is None:
            return
        declared = r.extent.start.offset if rk in ("VAR_DECL", "PARM_DECL") and self.mine(r) else -1
        pool = ("routine", fn.hash, key)
        names = self.routine_names.setdefault(pool, {})
        names.setdefault(name, (rk, declared))
        self.refs.append((token, name, pool, "routine"))

    def names(self):
        for (a, b), name, pool, scope in self.refs:
            if scope == "constant":
                others = sorted(n for n in self.file_constants.get(pool, {}) if n != name)
            elif scope == "field":
                others = sorted(n for n in self.file_fields.get(pool, {}) if n != name)
            else:
                # Another name the routine uses, declared before this use where it is a local.
                others = sorted(n for n, (rk, declared) in self.routine_names.get(pool, {}).items()
                                if n != name and declared < a)
            for o in others:
                self.add(a, b, o, "name", f"`{name}` → `{o}`")

    # -- operands, branches -------------------------------------------------------------------

    def operator_between(self, lhs, rhs):
        b1, a2 = self.span(lhs)[1], self.span(rhs)[0]
        if not (b1 <= a2):
            return None
        op = self.t(b1, a2).strip()
        return op if self.clean(b1, a2) else None

    def binary(self, c):
        kids = list(c.get_children())
        if len(kids) != 2 or not all(self.mine(x) for x in kids):
            return
        lhs, rhs = kids
        op = self.operator_between(lhs, rhs)
        if op is None:
            return
        self.operands(c, lhs, rhs, op, builtin=True)

    def operands(self, c, lhs, rhs, op, builtin):
        (a1, b1), (a2, b2) = self.span(lhs), self.span(rhs)
        x, y = self.t(a1, b1), self.t(a2, b2)
        middle = self.t(b1, a2)
        arithmetic = c.type.get_canonical().kind.name in ARITHMETIC
        if op in ("<", "<=", ">", ">=", "-", "/") and x != y:
            if op in ("-", "/") and builtin and not arithmetic:
                return
            self.add(a1, b2, y + middle + x, "operands", f"`{short(x)} {op} {short(y)}` → `{short(y)} {op} {short(x)}`")
        if op in ("+", "-", "*", "/") and (arithmetic or not builtin):
            other = {"+": "-", "-": "+", "*": "/", "/": "*"}[op]
            at = b1 + len(middle[: middle.index(op)].encode())
            self.add(at, at + 1, other, "operands", f"`{op}` → `{other}`")
        if op in ("*", "/") and arithmetic:
            self.add(a2, b2, f"-({y})", "operands", f"`{short(y)}` → `-({short(y)})`")
        if op == "=" and builtin and c.type.get_canonical().kind.name in ARITHMETIC - {"UINT", "ULONG", "ULONGLONG",
                                                                                       "USHORT", "UCHAR", "CHAR_U"}:
            self.add(a2, b2, f"-({y})", "operands", f"`{short(y)}` → `-({short(y)})`")

    def unary(self, c):
        a, b = self.span(c)
        text = self.t(a, b)
        kids = list(c.get_children())
        if len(kids) != 1 or not self.mine(kids[0]):
            return
        ka, kb = self.span(kids[0])
        if text.startswith("-") and not text.startswith("--") and ka > a:
            self.add(a, b, self.t(ka, kb), "operands", f"`{short(text)}` → `{short(self.t(ka, kb))}`")

    def negate(self, cond):
        a, b = self.span(cond)
        text = self.t(a, b)
        if not text or not self.clean(a, b):
            return
        inner = cond
        while inner.kind.name == "UNEXPOSED_EXPR":
            kids = list(inner.get_children())
            if len(kids) != 1:
                break
            inner = kids[0]
        if inner.kind.name == "UNARY_OPERATOR" and text.startswith("!") and self.span(inner) == (a, b):
            kids = list(inner.get_children())
            if kids and self.mine(kids[0]):
                ka, kb = self.span(kids[0])
                self.add(a, b, self.t(ka, kb), "branches", f"drop `!` of `{short(text)}`")
            return
        self.add(a, b, f"!({text})", "branches", f"`{short(text)}` → `!({short(text)})`")

    # -- calls: arguments, overloaded operators ------------------------------------------------

    def call(self, c):
        args = [x for x in c.get_arguments()]
        spelling = c.spelling or ""
        if spelling.startswith("operator"):
            op = spelling[len("operator"):].strip()
            if len(args) == 2 and all(self.mine(x) for x in args):
                if op == "[]":
                    self.index(args[1])
                elif op in ("<", "<=", ">", ">=", "+", "-", "*", "/"):
                    found = self.operator_between(args[0], args[1])
                    if found == op:
                        self.operands(c, args[0], args[1], op, builtin=False)
            return
        if len(args) < 3 or not all(self.mine(x) for x in args):
            return
        spans = [self.span(x) for x in args]
        if any(a == b for a, b in spans) or any(spans[k][1] > spans[k + 1][0] for k in range(len(spans) - 1)):
            return  # a default argument, or arguments out of order (a macro's)
        pairs = [(i, i + 2) for i in range(len(args) - 2)]
        if len(args) > 3:
            pairs.append((0, len(args) - 1))
        for i, j in pairs:
            (a1, b1), (a2, b2) = spans[i], spans[j]
            x, y = self.t(a1, b1), self.t(a2, b2)
            if x == y or not self.clean(a1, b2):
                continue
            self.add(a1, b2, y + self.t(b1, a2) + x, "arguments",
                     f"swap `{short(x)}` and `{short(y)}` (arguments {i + 1}, {j + 1})")

    def index(self, idx):
        a, b = self.span(idx)
        text = self.t(a, b)
        if not text or not self.clean(a, b):
            return
        for sign in ("+", "-"):
            self.add(a, b, f"({text}) {sign} 1", "arguments", f"index `{short(text)}` → `({short(text)}) {sign} 1`")

    # -- statements, control ------------------------------------------------------------------

    def statement_span(self, c):
        a, b = self.span(c)
        k = b
        while k < len(self.raw) and self.raw[k:k + 1].isspace():
            k += 1
        if self.raw[k:k + 1] == b";" and not self.t(a, b).rstrip().endswith((";", "}")):
            b = k + 1
        return a, b

    def exits(self, c):
        """An if whose branch leaves (a return, break or continue, or a block ending with one)."""
        if c.kind.name != "IF_STMT":
            return False
        kids = list(c.get_children())
        if len(kids) < 2:
            return False
        then = kids[1]
        if then.kind.name == "COMPOUND_STMT":
            inner = list(then.get_children())
            then = inner[-1] if inner else then
        return then.kind.name in EXITS

    def role(self, c):
        k = c.kind.name
        inner = c
        while inner.kind.name in ("UNEXPOSED_EXPR", "EXPR_WITH_CLEANUPS") and len(list(inner.get_children())) == 1:
            inner = list(inner.get_children())[0]
        ik = inner.kind.name
        if k == "IF_STMT":
            return "exit" if self.exits(c) else None
        if ik == "CALL_EXPR":
            if (inner.spelling or "").startswith("operator") and "=" in inner.spelling and inner.spelling not in (
                    "operator==", "operator!=", "operator<=", "operator>="):
                return "write"
            return "call"
        if ik in ("BINARY_OPERATOR", "COMPOUND_ASSIGNMENT_OPERATOR"):
            kids = list(inner.get_children())
            if len(kids) == 2:
                op = self.operator_between(kids[0], kids[1])
                if op and op.endswith("=") and op not in ("==", "!=", "<=", ">="):
                    return "write"
            return None
        if ik == "UNARY_OPERATOR":
            text = self.t(*self.span(inner))
            return "write" if text.startswith(("++", "--")) or text.endswith(("++", "--")) else None
        return None

    def statements(self, block):
        kids = [x for x in block.get_children()]
        for s1, s2 in zip(kids, kids[1:]):
            if not (self.mine(s1) and self.mine(s2)):
                continue
            r1, r2 = self.role(s1), self.role(s2)
            # Calls and writes, and an early exit with the statement after it.
            if not r1 or not r2 or r2 == "exit":
                continue
            (a1, b1), (a2, b2) = self.statement_span(s1), self.statement_span(s2)
            if b1 > a2 or not self.clean(a1, b2):
                continue
            x, y = self.t(a1, b1), self.t(a2, b2)
            if x == y:
                continue
            self.add(a1, b2, y + self.t(b1, a2) + x, "statements", f"swap `{short(x)}` and `{short(y)}`")

    def drop(self, c, what):
        a, b = self.span(c)
        text = self.t(a, b)
        if not text.startswith(what):
            return
        self.add(a, b, "{}", "control", f"drop `{short(text)}`")


def short(s, n=60):
    s = " ".join(s.split())
    return s if len(s) <= n else s[: n - 3] + "..."


def identify(text, found):
    """Identities as the text kinds have them: the file, the kind, the line's text, what is
    replaced by what, and the count of the same change before it on the line."""
    line_starts = [0]
    for k, ch in enumerate(text):
        if ch == "\n":
            line_starts.append(k + 1)
    seen = {}
    for mu in found:
        start = line_starts[mu.line - 1]
        end = text.find("\n", start)
        line_text = " ".join(text[start:end if end >= 0 else len(text)].split())
        key = (mu.file, mu.op, line_text, text[mu.start:mu.end], mu.replacement)
        seen[key] = seen.get(key, 0) + 1
        mu.id = hashlib.sha1("\0".join(map(str, key + (seen[key],))).encode()).hexdigest()[:10]


def find_new(path, rel, args):
    """The new kinds' mutants of one file, with their identities; a file libclang cannot read
    gives none."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    finder = Finder(path, rel, text, args)
    seen, unique = set(), []
    for m in finder.found:
        key = (m.start, m.end, m.replacement, m.op)
        if key not in seen and m.apply(text) != text:
            seen.add(key)
            unique.append(m)
    unique.sort(key=lambda m: (m.start, m.end, m.op, m.replacement))
    identify(text, unique)
    return unique
