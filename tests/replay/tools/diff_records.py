#!/usr/bin/env python3
"""Compares two record files of omaha-replay step by step and says which fields changed.

usage: diff_records.py OLD.jsonl NEW.jsonl
Prints one line per changed record (its step, action and changed fields, with the values
of the short ones) and a count at the end."""
import json
import sys


def short(value):
    text = json.dumps(value, ensure_ascii=False)
    return text if len(text) <= 60 else text[:57] + "..."


def main():
    old_path, new_path = sys.argv[1], sys.argv[2]
    with open(old_path, encoding="utf-8") as f:
        old = [json.loads(line) for line in f if line.strip()]
    with open(new_path, encoding="utf-8") as f:
        new = [json.loads(line) for line in f if line.strip()]
    changed = 0
    if len(old) != len(new):
        print(f"record counts differ: {len(old)} and {len(new)}")
    for a, b in zip(old, new):
        fields = [k for k in sorted(set(a) | set(b)) if a.get(k) != b.get(k)]
        if not fields:
            continue
        changed += 1
        parts = []
        for k in fields:
            if k in ("labels", "ini"):
                sub = [s for s in sorted(set(a.get(k, {})) | set(b.get(k, {})))
                       if a.get(k, {}).get(s) != b.get(k, {}).get(s)]
                parts.append(f"{k}." + ",".join(
                    f"{s} {short(a[k].get(s))}->{short(b[k].get(s))}" for s in sub))
            else:
                parts.append(f"{k} {short(a.get(k))}->{short(b.get(k))}")
        print(f"step {b.get('step')} ({b.get('action')}): " + "; ".join(parts))
    print(f"{changed} of {len(new)} records changed")


if __name__ == "__main__":
    main()
