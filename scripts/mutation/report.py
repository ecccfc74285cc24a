"""Reports: tables by group, unit, family and kind, and every mutant by status."""
import json

from . import FIRST_KINDS, NEW_KINDS, family

STATUSES = ["caught", "timed out", "survived", "same code", "judged equivalent", "did not compile", "no tests", "error"]
COLUMNS = "drawn | caught | timed out | survived | same code | judged equivalent | did not compile | other | score"


def tally(entries):
    counts = {s: 0 for s in STATUSES}
    for e in entries:
        counts[e["status"]] = counts.get(e["status"], 0) + 1
    killed = counts["caught"] + counts["timed out"]
    judged = killed + counts["survived"]
    row = [len(entries), counts["caught"], counts["timed out"], counts["survived"], counts["same code"],
           counts["judged equivalent"], counts["did not compile"], counts["no tests"] + counts["error"]]
    score = f"{100.0 * killed / judged:.1f} %" if judged else "-"
    return row, score


def table(title, rows):
    """rows: (label cells, entries); a row per label, with its counts and score."""
    out = [f"| {title} | " + COLUMNS + " |", "|---" * (len(title.split(" | ")) + 9) + "|"]
    for cells, entries in rows:
        if not entries:
            continue
        row, score = tally(entries)
        out.append("| " + " | ".join(cells) + " | " + " | ".join(map(str, row)) + f" | {score} |")
    return out


def by_family(entries):
    return [(fam, [e for e in entries if family(e["op"]) == fam]) for fam in ("first", "new")]


def write_report(path, runs, seed, per_module, groups, broken=()):
    """Tables by group and family, by kind, by unit and family, then every mutant by status; and
    the same as JSON."""
    head = [f"# Mutants, seed {seed}, {per_module} per unit", "",
            "Score: caught and timed out of those caught, timed out or survived (a mutant that did not",
            "compile, compiled to the same code or is listed as equivalent is out).", ""]
    if broken:
        head += ["Tests that failed with no mutant in place, left out: " + ", ".join(broken), ""]
    by_group = {}
    for name in sorted(runs):
        by_group.setdefault(groups.get(name, "(no group)"), []).extend(runs[name])
    everything = [e for es in runs.values() for e in es]
    group_rows = []
    for g in sorted(by_group):
        group_rows += [([g, fam], es) for fam, es in by_family(by_group[g])]
    group_rows += [(["all", fam], es) for fam, es in by_family(everything)]
    kind_rows = [([k], [e for e in everything if e["op"] == k]) for k in FIRST_KINDS + NEW_KINDS]
    group_kind_rows = [([g, k], [e for e in by_group[g] if e["op"] == k]) for g in sorted(by_group)
                       for k in FIRST_KINDS + NEW_KINDS]
    unit_rows = []
    for name in sorted(runs):
        unit_rows += [([name, groups.get(name, "(no group)"), fam], es) for fam, es in by_family(runs[name])]
    tables = (table("group | family", group_rows) + [""] + table("kind", kind_rows) + [""]
              + table("group | kind", group_kind_rows) + [""] + table("unit | group | family", unit_rows))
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
        f.write("\n".join(head + tables + [""] + body))
    with open(path + ".json", "w") as f:
        json.dump({"seed": seed, "perModule": per_module, "modules": runs, "brokenTests": list(broken)}, f, indent=1)
    return "\n".join(table("group | family", group_rows))


def rescore(path, groups, equivalents):
    """A report again, with the mutants listed as equivalent since counted as judged equivalent:
    <report>-rescored.{txt,json}."""
    with open(path) as f:
        data = json.load(f)
    runs = {n: [dict(e, status="judged equivalent") if e["id"] in equivalents and e["status"] == "survived" else e
                for e in es] for n, es in data["modules"].items()}
    out = path[:-5] + "-rescored" if path.endswith(".json") else path + "-rescored"
    print(write_report(out, runs, data["seed"], data["perModule"], groups, data.get("brokenTests", ())))
    return out
