#!/usr/bin/env python3
"""Packs the app's resources, and publishes them for the self-update.

A bundle (".ab") is a binary Qt resource followed by 64 bytes: the Ed25519 signature of the
bundle's listed name, a NUL and the resource. Without a key those bytes are zero; such a bundle
works as packed with the app, and is refused as a download.
"""

import argparse
import base64
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

SIGNATURE_SIZE = 64
FILE_LIST = "files.txt"
UPDATABLE_FOLDERS = ("update/", "img/")
MANIFEST_LINE = re.compile(r"(?P<name>.+?)\s+=\s+(?P<file>\S+)\s*(?P<properties>\{.*)?")


class PackError(Exception):
    pass


def files_under(folder):
    """Maps the relative name of each file under the folder to its bytes."""
    return {
        path.relative_to(folder).as_posix(): path.read_bytes()
        for path in sorted(folder.rglob("*"))
        if path.is_file() and not path.name.startswith(".")
    }


def write_files(folder, files):
    for name, content in files.items():
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        (folder / name).write_bytes(content)


def replace_file(path, content):
    """Renames into place, so that a running app never reads half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.draft")
    draft.write_bytes(content)
    draft.replace(path)


def run(command, **options):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE, **options).stdout


def compile_resource(rcc, files):
    # QML's disk cache goes by time stamps. One derived from the content keeps builds
    # reproducible and still tells a changed file from its cached form.
    digest = hashlib.sha256(b"".join(files.values())).digest()
    stamp = 1 + int.from_bytes(digest[:4], "big") % 1_000_000_000
    entries = "".join(f"<file alias={quoteattr(n)}>files/{escape(n)}</file>" for n in files)
    with tempfile.TemporaryDirectory() as temporary:
        work = Path(temporary)
        write_files(work / "files", files)
        (work / "list.qrc").write_text(f"<RCC><qresource>{entries}</qresource></RCC>", "utf-8")
        run([rcc, "--binary", "--no-compress", "list.qrc", "-o", "out.rcc"], cwd=work,
            env=dict(os.environ, SOURCE_DATE_EPOCH=str(stamp), LC_ALL="C.UTF-8"))
        return (work / "out.rcc").read_bytes()


def signed(name, resource, key):
    if not key:
        return resource + bytes(SIGNATURE_SIZE)
    with tempfile.NamedTemporaryFile() as message:
        message.write(name.encode() + b"\0" + resource)
        message.flush()
        return resource + run(
            ["openssl", "pkeyutl", "-sign", "-rawin", "-inkey", key, "-in", message.name])


def parse_json(text, where):
    def without_repeats(pairs):
        members = {}
        for key, value in pairs:
            if key in members:
                raise PackError(f'{where}: "{key}" appears twice')
            members[key] = value
        return members

    try:
        return json.loads(text, object_pairs_hook=without_repeats)
    except ValueError as error:
        raise PackError(f"{where}: {error}") from None


def check_manifest(folder):
    manifest = folder / "manifest.txt"
    names = set()
    for number, line in enumerate(manifest.read_text("utf-8").splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        where = f"{manifest}:{number}"
        entry = MANIFEST_LINE.fullmatch(line.strip())
        if not entry:
            raise PackError(f"{where}: expected NAME = FILE {{optional properties}}")
        if entry["name"] in names:
            raise PackError(f'{where}: "{entry["name"]}" appears twice')
        if not (folder / entry["file"]).is_file():
            raise PackError(f"{where}: there is no file {entry['file']}")
        if entry["properties"]:
            parse_json(entry["properties"], where)
        names.add(entry["name"])


def file_list(files):
    entries = {
        name: {"md5": hashlib.md5(content).hexdigest(), "size": len(content)}
        for name, content in files.items()
    }
    return json.dumps({"files": entries}, indent=1).encode()


def write_bundle(args, files):
    resource = compile_resource(args.rcc, files)
    replace_file(args.assets / args.name, signed(args.name, resource, args.key))


def package(args):
    """Packs a folder of components into a bundle."""
    check_manifest(args.folder)
    generated = {path.name: path.read_bytes() for path in args.generated}
    write_bundle(args, files_under(args.folder) | generated)


def tables(args):
    """Packs the JSON files under a folder into a bundle, each named by its stem."""
    assets = {}
    for path in sorted(args.folder.rglob("*.json")):
        document = parse_json(path.read_text("utf-8"), path)
        assets[path.stem] = json.dumps(document, ensure_ascii=False, separators=(",", ":")).encode()
    write_bundle(args, assets)


def kit(args):
    """Packs the design kit as the QML module Kit, and leaves an unpacked copy for qmllint."""
    files = files_under(args.folder)
    types = {}
    for name, content in files.items():
        type_name = Path(name).stem
        if not name.endswith(".qml") or not type_name[0].isupper():
            continue
        if type_name in types:
            raise PackError(f"{args.folder}: two files define {type_name}")
        singleton = re.search(rb"^pragma Singleton", content, re.MULTILINE)
        types[type_name] = f"{'singleton ' if singleton else ''}{type_name} 1.0 {name}\n"
    # The types that the app registers from C++ are described for qmllint alone.
    tooling = "".join(f"typeinfo {name}\n" for name in files if name.endswith(".qmltypes")) + "depends QtQuick\n"
    files["qmldir"] = ("module Kit\n" + tooling + "".join(types.values())).encode()

    module = {f"Kit/{name}": content for name, content in files.items()}
    shutil.rmtree(args.unpacked / "Kit", ignore_errors=True)
    write_files(args.unpacked, module)
    replace_file(args.output, compile_resource(args.rcc, module))


def index(args):
    """Writes the list of the files packed with the app."""
    files = {name: (args.assets / name).read_bytes() for name in args.names}
    replace_file(args.assets / FILE_LIST, file_list(files))


def keygen(args):
    """Makes a signing key, and prints the matching UPDATE_PUBLIC_KEY setting."""
    with open(args.key, "xb", opener=lambda path, flags: os.open(path, flags, 0o600)) as key:
        key.write(run(["openssl", "genpkey", "-algorithm", "ed25519"]))
    public = run(["openssl", "pkey", "-in", args.key, "-pubout", "-outform", "DER"])
    print(base64.b64encode(public[-32:]).decode())


def publish(args):
    """Lays signed assets out as the download server serves them for one platform."""
    files = {}
    for name in json.loads((args.assets / FILE_LIST).read_bytes())["files"]:
        if name.startswith(UPDATABLE_FOLDERS):
            content = (args.assets / name).read_bytes()
            is_bundle = name.endswith(".ab")
            files[name] = signed(name, content[:-SIGNATURE_SIZE], args.key) if is_bundle else content
    listing = file_list(files)
    release = hashlib.md5(listing).hexdigest()
    write_files(args.output / release, {**files, FILE_LIST: listing})
    replace_file(args.output / "files.hash", release.encode())
    print(release)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rcc", default="rcc", help="Qt's resource compiler")
    commands = parser.add_subparsers(required=True, metavar="COMMAND")

    def command(action, *paths):
        added = commands.add_parser(action.__name__, help=action.__doc__)
        added.set_defaults(action=action)
        for name in paths:
            added.add_argument(name, type=Path)
        return added

    for action in (package, tables):
        bundle = command(action, "folder", "assets")
        bundle.add_argument("name", help="the bundle's path under the assets folder")
        bundle.add_argument("--key", help="the signing key")
        if action is package:
            bundle.add_argument("--generated", nargs="*", type=Path, default=[],
                                help="files that the build made, packed beside the folder's own")
    command(kit, "folder", "output", "unpacked")
    command(index, "assets").add_argument("names", nargs="*")
    command(keygen, "key")
    command(publish, "assets", "key", "output")

    args = parser.parse_args()
    try:
        args.action(args)
    except (PackError, OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"pack: {error}")


if __name__ == "__main__":
    main()
