#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds seeds whose hand histories show what the golden histories should pin.

For each seed it plays a script of calls (Check/Call until the hand is over, then Deal, for
a number of hands; a prologue may come first), keeps the clicks that were not ignored,
and looks for the wanted thing in the history that omaha-replay --history writes. Not run
by the tests; the inputs it found are committed under tests/replay/history.

    find_history_seeds.py build/bin/omaha-replay --want split|riverraise|computerwin
                          [--seeds 1-500] [--hands N] [--prologue FILE] [--print SEED]
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile


def script(seed, prologue, hands):
    lines = [f"seed {seed}"] + prologue
    for _ in range(hands):
        lines += ["stay"] * 6 + ["deal"]
    return lines


def play(tool, lines):
    with tempfile.TemporaryDirectory(prefix="history-seeds-") as work:
        ini = os.path.join(work, "omaha.ini")
        history = os.path.join(work, "history.txt")
        out = subprocess.run([tool, "--ini", ini, "--history", history],
                             input="\n".join(lines).encode() + b"\n", capture_output=True)
        if out.returncode != 0:
            sys.exit(f"omaha-replay failed ({out.returncode}): {out.stderr.decode()}")
        records = [json.loads(l) for l in out.stdout.decode().splitlines()]
        with open(history, encoding="utf-8") as f:
            return records, f.read()


def river_raise_unanswered(text):
    # A computer seat raises after the river heading and the showdown follows with no
    # line of the human's in between.
    for block in text.split("\nRiver ")[1:]:
        river = block.split("\nShowdown")[0]
        lines = river.splitlines()[1:]
        raised = [i for i, l in enumerate(lines) if re.match(r"  (?!You)\S+ +raises", l)]
        if raised and not any(l.startswith("  You ") for l in lines[raised[0]:]) \
                and "\nShowdown" in block:
            return True
    return False


WANTS = {
    "split": lambda t: re.search(r"split \d+ ways; 1 chip stays", t) is not None,
    "riverraise": river_raise_unanswered,
    "computerwin": lambda t: re.search(r"Game over: (?!You)\S+ holds", t) is not None,
}


def main():
    p = argparse.ArgumentParser()
    p.add_argument("tool")
    p.add_argument("--want", choices=sorted(WANTS), required=True)
    p.add_argument("--seeds", default="1-500")
    p.add_argument("--hands", type=int, default=6)
    p.add_argument("--prologue")
    p.add_argument("--print", type=int, dest="show")
    a = p.parse_args()
    prologue = open(a.prologue).read().splitlines() if a.prologue else []
    first, last = (int(x) for x in a.seeds.split("-"))
    for seed in ([a.show] if a.show is not None else range(first, last + 1)):
        lines = script(seed, prologue, a.hands)
        records, text = play(a.tool, lines)
        if a.show is not None or WANTS[a.want](text):
            kept = [r["action"] for r in records if not r["ignored"]]
            print(f"# seed {seed}")
            print("\n".join(kept))
            if a.show is not None:
                print(text)
            return 0
    print("no seed found", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
