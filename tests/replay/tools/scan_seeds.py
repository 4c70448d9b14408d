#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds seeds whose games show the situations the golden replays should pin.

For each seed it writes a blind action script (a prologue, then random clicks of the four
buttons: a click of a disabled button is ignored and changes nothing), plays it with
omaha-replay, drops the ignored clicks, and reports what the game showed. Not run by the
tests; the golden inputs it helped to find are committed as they are.

    scan_seeds.py build/bin/omaha-replay --seeds 1-200 [--prologue FILE] [--ini FILE]
                  [--steps N] [--want split,humanwin,humanlose,computerwin] [--print SEED]
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile


def blind_script(seed, prologue, steps):
    rng = random.Random(seed)
    lines = [f"seed {seed}"] + [l.replace("{seed}", str(seed)) for l in prologue]
    for _ in range(steps):
        r = rng.random()
        if r < 0.45:
            lines.append("stay")
        elif r < 0.62:
            lines.append("raise")
        elif r < 0.70:
            lines.append("fold")
        else:
            lines.append("deal")
    return lines


def play(tool, lines, start_ini):
    work = tempfile.mkdtemp(prefix="scan-")
    try:
        ini = os.path.join(work, "omaha.ini")
        if start_ini:
            shutil.copyfile(start_ini, ini)
        out = subprocess.run([tool, "--ini", ini], input="\n".join(lines).encode() + b"\n",
                             capture_output=True, check=False)
        if out.returncode != 0:
            sys.exit(f"omaha-replay failed ({out.returncode}): {out.stderr.decode()}")
        return [json.loads(l) for l in out.stdout.decode().splitlines()]
    finally:
        shutil.rmtree(work)


def features(records):
    f = {"hands": 1, "split": 0, "humanwin": 0, "humanlose": 0, "computerwin": 0,
         "humanhandwin": 0, "noContest": 0, "gameover_step": None}
    for r in records[1:]:
        if r["ignored"]:
            continue
        if r["action"] == "deal" and r["handsDealt"] > records[0]["handsDealt"]:
            f["hands"] += 1
        result = r["labels"]["theresult"]
        if r["potAwarded"] and len(r["yellow"]) >= 2:
            f["split"] += 1
        if result.startswith("You "):
            f["humanhandwin"] += 1
        if r["noContest"]:
            f["noContest"] += 1
        for m in r["messages"]:
            if m == "You win!":
                f["humanwin"] += 1
            elif m == "You lose!":
                f["humanlose"] += 1
            elif m.endswith(" wins"):
                f["computerwin"] += 1
            else:
                continue
            if f["gameover_step"] is None:
                f["gameover_step"] = r["step"]
    return f


def pruned(lines, records, keep_ignored):
    """The script without its ignored clicks, but for the first keep_ignored of them."""
    kept = [lines[0]]
    ignored_kept = 0
    for line, r in zip(lines[1:], records[1:]):
        if r["ignored"]:
            if ignored_kept >= keep_ignored:
                continue
            ignored_kept += 1
        kept.append(line)
    return kept


def main():
    p = argparse.ArgumentParser()
    p.add_argument("tool")
    p.add_argument("--seeds", default="1-100")
    p.add_argument("--prologue", help="action lines played right after the seed")
    p.add_argument("--ini", help="settings file to start from")
    p.add_argument("--steps", type=int, default=150)
    p.add_argument("--want", default="")
    p.add_argument("--print", type=int, help="print the pruned script of this seed")
    p.add_argument("--keep-ignored", type=int, default=3)
    p.add_argument("--stop-at-gameover", action="store_true",
                   help="cut the script a few steps after the first game-over box")
    a = p.parse_args()
    prologue = []
    if a.prologue:
        with open(a.prologue) as fh:
            prologue = [l.rstrip("\n") for l in fh if l.strip() and not l.startswith("#")]
    first, _, last = a.seeds.partition("-")
    seeds = [a.print] if a.print is not None else range(int(first), int(last or first) + 1)
    wants = [w for w in a.want.split(",") if w]
    for seed in seeds:
        lines = blind_script(seed, prologue, a.steps)
        records = play(a.tool, lines, a.ini)
        f = features(records)
        if a.stop_at_gameover and f["gameover_step"] is not None:
            lines = lines[: f["gameover_step"] + 4]
            records = records[: f["gameover_step"] + 4]
        if a.print is not None:
            print("\n".join(pruned(lines, records, a.keep_ignored)))
            return
        if all(f[w] for w in wants):
            print(seed, f)


if __name__ == "__main__":
    main()
