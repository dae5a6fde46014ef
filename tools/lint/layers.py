#!/usr/bin/env python3
"""Holds every #include under src/ to the layers that src/CMakeLists.txt declares, and sees that no name of
the namespaces that features reopen in their consts.h is declared twice."""

import pathlib
import re
import sys

SRC = pathlib.Path(__file__).resolve().parents[2] / "src"


def read_layers():
    """Maps each folder to all the folders it may include, directly or through another."""
    layers = {}
    for call in re.findall(r"^domovane_library\(([^)]*)\)", (SRC / "CMakeLists.txt").read_text(), re.M):
        folder, *words = re.split(r"\b(?:PUBLIC|PRIVATE)\b", call)[0].split()
        reach = {folder}
        for used in words[1:]:
            if used not in layers:
                sys.exit(f"src/CMakeLists.txt: {folder} uses {used}, which is not declared before it")
            reach |= layers[used]
        layers[folder] = reach
    return layers


def layer_of(path, layers):
    return max((folder for folder in layers if path.startswith(folder + "/")), key=len, default=None)


def faults(path, layers):
    name = path.relative_to(SRC).as_posix()
    layer = layer_of(name, layers)
    if layer is None:
        yield f"src/{name}: lies in no folder of src/CMakeLists.txt"
        return
    for bracket, header in re.findall(r'^#include ([<"])([^>"]+)', path.read_text(), re.M):
        if bracket == "<":
            if re.match(r"Q[A-Zt]|private/q", header) and layer != "platform":
                yield f"src/{name}: only platform/ may include Qt ({header})"
        elif not header.endswith(".moc") and not (name == "app/main.cpp" and header.startswith("sim/")):
            if layer_of(header, layers) not in layers[layer]:
                yield f"src/{name}: {layer} does not use the folder of {header} (see src/CMakeLists.txt)"


def twice_declared(sources):
    """Two headers that are never included together could give one name two values, and no compiler sees it."""
    seen = {}
    for path in sources:
        if path.name != "consts.h" and path.parent != SRC / "framework" / "consts":
            continue
        space = None
        for line in path.read_text().splitlines():
            if opened := re.match(r"namespace (?:domovane::)?(\w+) \{", line):
                space = opened[1]
            elif declared := re.match(r"inline constexpr char (\w+)\[\]", line):
                key = f"{space}::{declared[1]}"
                name = path.relative_to(SRC).as_posix()
                if key in seen:
                    yield f"src/{name}: {key} is declared in src/{seen[key]} too"
                seen.setdefault(key, name)


def main():
    layers = read_layers()
    sources = sorted(path for path in SRC.rglob("*") if path.suffix in (".h", ".cpp"))
    found = [fault for path in sources for fault in faults(path, layers)] + list(twice_declared(sources))
    sys.exit("\n".join(found) or None)


if __name__ == "__main__":
    main()
