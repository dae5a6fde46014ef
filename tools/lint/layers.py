#!/usr/bin/env python3
"""Holds every #include under src/ to the layers that src/CMakeLists.txt declares."""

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


def main():
    layers = read_layers()
    sources = sorted(path for path in SRC.rglob("*") if path.suffix in (".h", ".cpp"))
    found = [fault for path in sources for fault in faults(path, layers)]
    sys.exit("\n".join(found) or None)


if __name__ == "__main__":
    main()
