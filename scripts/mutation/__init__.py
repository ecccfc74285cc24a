"""The mutation runner's parts; scripts/mutants.py is the command."""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
EQUIVALENT = os.path.join(ROOT, "scripts", "mutants-equivalent.txt")
GROUPS = os.path.join(ROOT, "scripts", "module-groups.txt")

FIRST_KINDS = ("comparison", "logic", "number", "call", "write", "swap")
NEW_KINDS = ("name", "operands", "branches", "statements", "control", "arguments")


def family(kind):
    return "first" if kind in FIRST_KINDS else "new"
