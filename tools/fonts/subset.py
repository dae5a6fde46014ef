#!/usr/bin/env python3
"""Makes the app's own text face: the glyphs of every character that the app's own copy uses, cut from the
system's CJK face in each weight, under a family name of its own.

The app draws with this small face first and with the full one for every other character (names that a user
types, texts from the server, an updated package), so that both look exactly alike. Reading a glyph touches
the pages of the font file around it: in the full face the app's glyphs lie scattered through a table of
15 MB, in this one they lie together in less than 1 MB. The build fails where a glyph of the cut would be drawn
otherwise than the full face's.

usage: subset.py --out DIR --family NAME --face NAME FONT... --copy FOLDER...

Each FONT is a font file or collection that holds a face of the family --face; the result for each is
DIR/<family without spaces>-<style>.otf, with the face's licence in DIR/OFL.txt. A run whose characters,
fonts and script are those of the last one leaves DIR as it is.
"""

import argparse
import hashlib
import os
import re
import sys

from fontTools import subset
from fontTools.misc.psCharStrings import SimpleT2Decompiler
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.ttLib import TTFont

# Text files of the copy; anything else (pictures, sounds) is skipped.
TEXT_KINDS = {".qml", ".js", ".cpp", ".h", ".json", ".txt", ".csv", ".md", ".html", ".css", ".svg"}
# Every printable ASCII character, whether the copy has it or not: a user's typing mostly is.
ASCII = {chr(code) for code in range(0x20, 0x7F)}
# What Qt draws of itself: the mask of a password's characters and the ellipsis of elided text.
QT_OWN = {"\u25cf", "\u2026"}
# The layout features of vertical text, which Qt never lays out.
VERTICAL = {"vert", "vrt2", "vkrn", "vpal", "vhal", "valt", "vkna", "vrtr"}
# A \uXXXX escape in JSON or C++.
ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})")


def copy_characters(folders):
    found = ASCII | QT_OWN
    for folder in folders:
        for root, _, names in os.walk(folder):
            for name in sorted(names):
                if os.path.splitext(name)[1] not in TEXT_KINDS:
                    continue
                with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as text:
                    content = text.read()
                found.update(character for character in content if ord(character) > 0x7F)
                found.update(chr(int(code, 16)) for code in ESCAPE.findall(content))
    return found


def open_face(path, family):
    """The face of `family` in the file, which may be a collection."""
    count = 1
    with open(path, "rb") as file:
        if file.read(4) == b"ttcf":
            file.seek(8)
            count = int.from_bytes(file.read(4), "big")
    for number in range(count):
        font = TTFont(path, fontNumber=number if count > 1 else -1, lazy=True, recalcTimestamp=False)
        if font["name"].getDebugName(1) == family:
            return font
        font.close()
    sys.exit(f"subset.py: {path} holds no face of {family}")


def rename(font, family):
    """Gives the face the family name, in every language that names it, and the PostScript name to match."""
    style = font["name"].getDebugName(2)
    postscript = f"{family.replace(' ', '')}-{style.replace(' ', '')}"
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 16):
            record.string = family
        elif record.nameID == 4:
            record.string = family if style == "Regular" else f"{family} {style}"
        elif record.nameID in (3, 6):
            record.string = postscript
        elif record.nameID == 17:
            record.string = style
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        top.FullName = family if style == "Regular" else f"{family} {style}"
        top.FamilyName = family
    return postscript


def cut(font, characters):
    options = subset.Options()
    # Everything that decides how a glyph looks or where it goes stays as it was: the layout features that
    # a shaper applies by itself are fontTools' default ones (the alternates that only a request brings are
    # left out, and Qt asks for none), less those of vertical text.
    options.layout_features = [feature for feature in options.layout_features if feature not in VERTICAL]
    options.layout_scripts = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.hinting = True
    options.legacy_kern = True
    options.prune_unicode_ranges = False
    options.recalc_bounds = False
    options.recalc_average_width = False
    options.glyph_names = False
    cmap = font.getBestCmap()
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(ord(character) for character in characters if ord(character) in cmap))
    subsetter.subset(font)


# What a face's hinting of a glyph depends on beside its own charstring.
PRIVATE = ("BlueValues", "OtherBlues", "FamilyBlues", "FamilyOtherBlues", "BlueScale", "BlueShift", "BlueFuzz",
           "StdHW", "StdVW", "StemSnapH", "StemSnapV", "ForceBold", "LanguageGroup", "ExpansionFactor")


class Hints(SimpleT2Decompiler):
    """The stems and hint masks of a charstring, through its subroutines."""

    def __init__(self, charstring, global_subrs):
        super().__init__(getattr(charstring.private, "Subrs", []), global_subrs, charstring.private)
        self.hints = []
        self.execute(charstring)

    def countHints(self):
        arguments = self.popall()
        self.hints.append(tuple(arguments))
        self.hintCount = self.hintCount + len(arguments) // 2

    def op_hintmask(self, index):
        mask, index = super().op_hintmask(index)
        self.hints.append(mask)
        return mask, index

    op_cntrmask = op_hintmask


def look(font, glyph):
    """What decides how a glyph is drawn: its outline, its advance, its hints and its hinting's zones."""
    glyphs = font.getGlyphSet()
    pen = DecomposingRecordingPen(glyphs)
    glyphs[glyph].draw(pen)
    cff = font["CFF "].cff
    charstring = cff.topDictIndex[0].CharStrings[glyph]
    hints = Hints(charstring, cff.GlobalSubrs).hints
    zones = tuple((name, repr(getattr(charstring.private, name, None))) for name in PRIVATE)
    return pen.value, font["hmtx"][glyph], hints, zones


def check(cut_path, full, characters):
    """Fails unless the cut draws every character exactly as the full face."""
    cut = TTFont(cut_path)
    cut_map, full_map = cut.getBestCmap(), full.getBestCmap()
    for code in sorted(cut_map):
        if look(cut, cut_map[code]) != look(full, full_map[code]):
            sys.exit(f"subset.py: {cut_path} draws U+{code:04X} otherwise than the full face")
    missing = [character for character in characters if ord(character) in full_map and ord(character) not in cut_map]
    if missing:
        sys.exit(f"subset.py: {cut_path} lacks {''.join(missing)}")
    cut.close()


def stamp(arguments, characters):
    digest = hashlib.sha256()
    with open(__file__, "rb") as script:
        digest.update(script.read())
    for path in arguments.fonts:
        status = os.stat(path)
        digest.update(f"{os.path.realpath(path)} {status.st_size} {status.st_mtime_ns}\n".encode())
    digest.update(arguments.family.encode())
    digest.update("".join(sorted(characters)).encode())
    return digest.hexdigest()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--family", required=True)
    parser.add_argument("--face", required=True)
    parser.add_argument("--licence", required=True, help="the text of the face's licence")
    parser.add_argument("fonts", nargs="+")
    parser.add_argument("--copy", nargs="+", required=True)
    arguments = parser.parse_args()

    characters = copy_characters(arguments.copy)
    marker = os.path.join(arguments.out, "made.txt")
    made = stamp(arguments, characters)
    try:
        with open(marker, encoding="utf-8") as last:
            if last.read() == made:
                os.utime(marker)
                return
    except OSError:
        pass

    os.makedirs(arguments.out, exist_ok=True)
    notices = []
    for source in arguments.fonts:
        font = open_face(source, arguments.face)
        notice = font["name"].getDebugName(0)
        if notice not in notices:
            notices.append(notice)
        cut(font, characters)
        name = rename(font, arguments.family)
        path = os.path.join(arguments.out, name + ".otf")
        font.save(path)
        font.close()
        check(path, open_face(source, arguments.face), characters)
    with open(arguments.licence, encoding="utf-8") as licence, open(
            os.path.join(arguments.out, "OFL.txt"), "w", encoding="utf-8") as out:
        out.write("\n".join(notices))
        out.write(f"\n\n{arguments.family} is {arguments.face} cut to the characters that the app uses and "
                  "renamed; it is under the same licence.\n\n")
        out.write(licence.read())
    with open(marker, "w", encoding="utf-8") as last:
        last.write(made)


if __name__ == "__main__":
    main()
