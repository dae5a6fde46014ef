#!/usr/bin/env python3
"""Holds the state that a module keeps for several screens to its own setters: no file under src/ or sim/
outside the module writes one of its fields through `X::o().field = ...`, nor through a reference to the
module or a mutable reference to the field. The hooks that app/ or an Install() sets once are listed below,
each with the file that sets it, and so are the files that fill in the app's configuration."""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
FOLDERS = ("src", "sim")

# (file, "Module.field"): a hook that app/ or a feature's Install() sets once.
HOOKS = {
    ("src/account/install.cpp", "WifiManager.reconnectServer"),
    ("src/adding/install.cpp", "SetupContext.QRCenterBox"),
    ("src/adding/install.cpp", "SetupContext.QRTerminal"),
    ("src/app/session.cpp", "CModuleLoginState.userModules"),
    ("src/app/session.cpp", "CModuleLoginState.openFirstScreen"),
    ("src/app/session.cpp", "CModuleConnectServer.raiseDemoData"),
    ("src/panels/bath/install.cpp", "SetupContext.primeBathHeater"),
}
# (file, module): where the app's configuration is filled in, at the start and from what the servers say.
CONFIGURATION = {
    ("src/framework/engine_base.cpp", "CApplicationConfig"),
    ("src/account/model/auth.cpp", "CApplicationConfig"),
    ("src/update/server_list.cpp", "CApplicationConfig"),
}

CLASS = re.compile(r"^(?:class|struct)\s+(\w+)\b[^;{]*\{", re.M)
# `.field = `, `.field.part += `, `.field[key] = `, or `.field.clear()` and the like.
WRITE = (
    r"(?:\.(\w+)(?:\.\w+|\[[^\]]*\])*\s*(?:[-+*/%|&^]|<<|>>)?=(?!=)"
    r"|\.(\w+)\s*\.\s*(?:clear|push_back|emplace_back|insert|erase|emplace|assign|append)\s*\()"
)
DIRECT = re.compile(r"\b(\w+)::o\(\)" + WRITE)
# `X& name = X::o();` or `auto& name = X::o();`, not const; also a member so declared.
HOLDER = re.compile(r"^\s*(?!const\b)\w[\w:]*\s*&\s*(\w+)\s*(?:=|\{)\s*(\w+)::o\(\)\s*\}?;", re.M)
# `T& name = X::o().field;`, not const: a write through `name` escapes every search for the field.
FIELD_REFERENCE = re.compile(
    r"^\s*(?!const\b)\w[\w:<>, ]*?\s*&\s*\w+\s*(?:=|\{)\s*(\w+)::o\(\)\.(\w+)\s*\}?;"
)


def module_files():
    """Maps each class to the files that are its own: the header that declares it, and beside it the files
    whose names start as the header's does (data_dev.h: data_dev.cpp, data_dev_lights.cpp)."""
    owners = {}
    for folder in ("src", "sim"):
        for header in (ROOT / folder).rglob("*.h"):
            for name in CLASS.findall(header.read_text()):
                owners.setdefault(name, set()).add(header.parent / header.stem)
    return owners


def own(path, owner_stems):
    return any(
        path.parent == stem.parent and (path.stem == stem.name or path.stem.startswith(stem.name + "_"))
        for stem in owner_stems
    )


def faults(path, owners):
    name = path.relative_to(ROOT).as_posix()
    text = path.read_text()
    holders = {holder: module for holder, module in HOLDER.findall(text) if module in owners}
    through = re.compile(r"\b(" + "|".join(map(re.escape, holders)) + r")" + WRITE) if holders else None

    def fault(number, module, field, how):
        if module not in owners or own(path, owners[module]) or (name, module) in CONFIGURATION:
            return None
        if (name, f"{module}.{field}") in HOOKS:
            return None
        return (
            f"{name}:{number}: {how} {module}'s {field}; change it through a setter of {module}"
            " (a hook that app/ or an Install() sets once is listed in tools/lint/state.py)"
        )

    for number, line in enumerate(text.splitlines(), 1):
        found = [(m[1], m[2] or m[3], "writes") for m in DIRECT.finditer(line)]
        found += [(m[1], m[2], "binds a mutable reference to") for m in FIELD_REFERENCE.finditer(line)]
        if through:
            found += [(holders[m[1]], m[2] or m[3], "writes") for m in through.finditer(line)]
        for module, field, how in found:
            if message := fault(number, module, field, how):
                yield message


def main():
    owners = module_files()
    sources = sorted(
        path for folder in FOLDERS for path in (ROOT / folder).rglob("*") if path.suffix in (".h", ".cpp")
    )
    found = [fault for path in sources for fault in faults(path, owners)]
    sys.exit("\n".join(found) or None)


if __name__ == "__main__":
    main()
