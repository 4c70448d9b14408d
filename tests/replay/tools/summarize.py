#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints one short line per record of a replay, for reviewing a golden file by eye.

    summarize.py records.jsonl
"""
import json
import sys

NAMES = ["You", "Freak", "Geek", "Master", "Champ", "Pinhead", "Expert", "Robot"]
STATUS = ["playerstatus", "freakstatus", "geekstatus", "masterstatus", "champstatus",
          "pinheadstatus", "expertstatus", "robotstatus"]

for line in open(sys.argv[1], encoding="utf-8"):
    r = json.loads(line)
    b = r["buttons"]
    enabled = "".join(k[3].upper() if b[k]["enabled"] else "." for k in b)
    status = " ".join(f"{NAMES[i][:2]}={r['labels'][s]!r}" for i, s in enumerate(STATUS)
                      if r["labels"][s])
    print(f"{r['step']:3} {r['action'][:18]:18} {'IGN' if r['ignored'] else '   '} "
          f"st={r['street']} bp={r['buttonPosition']} lead={r['leadSeat']} pot={r['pot']:4} "
          f"bet={r['currentBet']} chips={r['chips']} sum={sum(r['chips'])+r['pot']} "
          f"btn={enabled}/{b['btnstay']['caption']} out={r['seatsOut']} "
          f"res={r['labels']['theresult']!r} yel={[s[:-6] for s in r['yellow']]} "
          f"msg={r['messages']} {status}")
