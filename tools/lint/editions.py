#!/usr/bin/env python3
"""Holds what sets an edition apart to the editions table: no code outside src/framework/config compares
the edition's name. Sending the name or building a page's or an asset's name from it is fine."""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
TABLE = "src/framework/config/"

NAME = r"(?:PACKAGE_NAME|edition\(\)\.(?:name|Family\(\)))"
COMPARISONS = [
    re.compile(NAME + r"\s*(?:==|!=|<=>)"),
    re.compile(r"(?:==|!=|<=>)\s*[\w:.()]*" + NAME),
    re.compile(NAME + r"\s*\)?\s*\.\s*(?:compare|starts_with|ends_with|find|contains)\s*\("),
    re.compile(r"(?:IsOneOf|find|contains|count)\s*\([^;]*" + NAME),
    re.compile(r"switch\s*\([^)]*" + NAME),
    # A name kept aside is compared further down, out of this check's sight.
    re.compile(r"(?:std::string(?:_view)?|auto)\s*&?\s*\w+\s*(?:=|\{)\s*[\w:.()]*" + NAME + r"\s*[;}]"),
]


def faults(path):
    name = path.relative_to(ROOT).as_posix()
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if any(pattern.search(line) for pattern in COMPARISONS):
            yield f"{name}:{number}: compares the edition's name; give the editions table in {TABLE} a column"


def main():
    sources = sorted(
        path
        for folder in ("src", "sim", "tools")
        for path in (ROOT / folder).rglob("*")
        if path.suffix in (".h", ".cpp") and not path.relative_to(ROOT).as_posix().startswith(TABLE)
    )
    found = [fault for path in sources for fault in faults(path)]
    sys.exit("\n".join(found) or None)


if __name__ == "__main__":
    main()
