"""Mutants made from the text: comparisons, logic, numbers, dropped calls and writes, engine-call arguments exchanged."""
import hashlib
import re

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


