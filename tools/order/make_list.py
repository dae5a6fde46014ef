#!/usr/bin/env python3
"""Writes tools/order/first_use.txt, the order in which the release build lays out the program's code.

The kernel maps a program's code in 64 KiB around each page that is first touched, so code that is spread
thinly over the binary is resident almost whole. The list names the functions that run from the start to the
login's first frame, then those that the sign-in and the demo home's screen add, then those that opening the
panels adds, each group in the order that the compiler gave them; the linker puts them first, together, and
everything else after them. The panels' group keeps a panel's first opening from touching code all over the
binary, which the home screen had made resident before the code was ordered.

It runs the release build's bench children under Callgrind, which records every function that runs: the
start and sign-in, with a dump at each reading of the program's resident code (the login's first frame, then
the demo home), and the panels' phase, which opens every panel (about a quarter of an hour). Run it
after `cmake --build build/release --target domovane-bench`, whenever the code that those screens run has
changed much; a list that has fallen behind only costs memory, since the linker skips the names that it no
longer finds and lays new code out after the listed.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

BENCH = "build/bin/domovane-bench"
LIST = "tools/order/first_use.txt"
# The bench's child reads the resident code at the login's first frame and again on the demo home's screen.
READING = "*CodeResidentMiB*"
HEADER = """\
# The order of the release build's code: what runs from the start to the login's first frame, then what the
# sign-in and the demo home's screen add, then what opening the panels adds. Made by tools/order/make_list.py;
# do not edit by hand.
"""


def callgrind(out, arguments, env, *options):
    run(["valgrind", "--tool=callgrind", "--demangle=no", "--dump-instr=no", "--compress-strings=no",
         "--compress-pos=no", f"--callgrind-out-file={out}", *options, BENCH, "--child", *arguments], env=env)


def run(arguments, **options):
    result = subprocess.run(arguments, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, **options)
    if result.returncode != 0:
        sys.exit(f"make_list: {' '.join(arguments)} failed ({result.returncode}):\n{result.stderr[-2000:]}")
    return result.stdout


def functions_run(dump, program):
    """The names of the program's functions that ran in one of Callgrind's dumps."""
    names, in_program = set(), False
    with open(dump, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if line.startswith("ob="):
                in_program = os.path.realpath(line[3:].strip()) == program
            elif line.startswith("fn=") and in_program:
                # Callgrind marks the levels of a recursion with a quote and a number.
                names.add(re.sub(r"'\d+$", "", line[3:].strip()))
    return names


def code_symbols(program):
    """The program's functions, each with the address that the compiler and linker gave it."""
    addresses = {}
    for line in run(["nm", "--defined-only", program]).splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in "tTwW":
            addresses.setdefault(parts[2], int(parts[0], 16))
    return addresses


def main():
    os.chdir(os.path.dirname(os.path.abspath(__file__)) + "/../..")
    if not os.path.exists(BENCH):
        sys.exit(f"make_list: no {BENCH}; build the release preset's domovane-bench first")
    if not shutil.which("valgrind"):
        sys.exit("make_list: needs valgrind (apt-get install valgrind)")
    program = os.path.realpath(BENCH)
    work = tempfile.mkdtemp(prefix="order-", dir="build")
    try:
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, TMPDIR=work, XDG_RUNTIME_DIR=runtime)
        # The first start makes the simulator's accounts and the app's files; the measured starts come after.
        data, measured = os.path.join(work, "data"), os.path.join(work, "run")
        run([BENCH, "--child", "app", data, "0"], env=env)
        shutil.copytree(data, measured)
        out, panels = os.path.join(work, "callgrind.out"), os.path.join(work, "panels.out")
        callgrind(out, ["app", measured, "1"], env, f"--dump-before={READING}")
        dumps = [f"{out}.1", f"{out}.2"]
        if not all(os.path.exists(dump) for dump in dumps):
            sys.exit("make_list: the child did not reach the login and the demo home")
        callgrind(panels, ["phase", "panels"], env)
        dumps.append(panels)

        addresses = code_symbols(program)
        order, listed = [], set()
        for dump in dumps:
            ran = functions_run(dump, program) & addresses.keys()
            group = sorted(ran - listed, key=lambda name: addresses[name])
            order += group
            listed.update(group)
    finally:
        shutil.rmtree(work, ignore_errors=True)

    with open(LIST, "w", encoding="utf-8") as file:
        file.write(HEADER)
        file.writelines(name + "\n" for name in order)
    print(f"make_list: {len(order)} functions in {LIST}")


if __name__ == "__main__":
    main()
