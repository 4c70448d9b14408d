#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The AT-SPI half of scripts/screen-reader-probe.sh, which starts the buses, the game and
# (optionally) Orca and then runs this; see that script for what is needed and how to run.
#
# Finds the running flopwright on the accessibility bus, dumps its tree (role, name,
# description, states, text, actions), presses Deal through its AT-SPI action and checks
# that the table's name and description follow the cards, opens the History window through
# its menu item, dumps it, and records every event that arrives while clicks add history
# lines, and then plays a hand by keys at the table (the keys that speak the state, C until
# the hand ends, then D), printing what the notification element says after each key.
# Everything goes to stdout; the exit status is 0 when the application was found.
import shutil
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402

import pyatspi  # noqa: E402

EVENTS = [
    "object:text-changed:insert",
    "object:text-changed:delete",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:announcement",
    "object:children-changed",
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:text-caret-moved",
    "object:active-descendant-changed",
    "object:state-changed:selected",
    "object:visible-data-changed",
    "window:activate",
    "window:create",
    "focus:",
]

recorded = []


def short(text, limit=160):
    text = "" if text is None else str(text)
    text = text.replace("\n", "\\n")
    return text if len(text) <= limit else text[: limit - 1] + "\u2026"


def describe(obj):
    try:
        return f"{obj.getRoleName()} {obj.name!r}"
    except Exception as error:  # a defunct object
        return f"<gone: {error}>"


def on_event(event):
    data = event.any_data
    if hasattr(data, "getRoleName"):
        data = describe(data)
    recorded.append(
        f"{event.type} from {describe(event.source)} detail=({event.detail1},{event.detail2})"
        f" data={short(data, 200)!r}"
    )


def text_of(obj):
    try:
        text = obj.queryText()
    except NotImplementedError:
        return None
    except Exception:
        return None
    return text.getText(0, -1)


def actions_of(obj):
    try:
        action = obj.queryAction()
    except Exception:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def dump(obj, depth=0, limit=12):
    states = obj.getState().getStates()
    interesting = [
        pyatspi.stateToString(s)
        for s in states
        if s
        in (
            pyatspi.STATE_FOCUSABLE,
            pyatspi.STATE_FOCUSED,
            pyatspi.STATE_SHOWING,
            pyatspi.STATE_ENABLED,
            pyatspi.STATE_EDITABLE,
            pyatspi.STATE_ACTIVE,
        )
    ]
    line = "  " * depth + f"{obj.getRoleName()} name={obj.name!r}"
    if obj.description:
        line += f" description={short(obj.description, 400)!r}"
    text = text_of(obj)
    if text is not None:
        line += f" text={short(text, 400)!r}"
    acts = actions_of(obj)
    if acts:
        line += f" actions={acts}"
    line += f" states={interesting}"
    print(line)
    if depth < limit:
        for child in obj:
            if child is not None:
                dump(child, depth + 1, limit)


def find(root, predicate):
    return pyatspi.findDescendant(root, predicate, breadth_first=True)


def by_role_name(role, name):
    return lambda o: o is not None and o.getRole() == role and o.name == name


def pump(seconds):
    """Runs the main loop for a while so that events arrive."""
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def flush(title):
    print(f"--- events: {title} ({len(recorded)})")
    for line in recorded:
        print("  " + line)
    recorded.clear()


def x_focus(title):
    """Gives a window the X input focus: without a window manager nothing else activates it,
    and a screen reader with no focused object ignores what the windows say."""
    if shutil.which("xdotool") is None:
        print(f"xdotool missing: {title!r} stays without focus")
        return
    found = subprocess.run(
        ["xdotool", "search", "--name", f"^{title}$"], capture_output=True, text=True
    ).stdout.split()
    for window in found:
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    print(f"xdotool windowfocus {title!r}: windows {found}")


def press(obj):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Click", "SetFocus") or i == 0:
            action.doAction(i)
            return action.getName(i)
    return None


def main():
    app = None
    deadline = time.time() + 30
    while app is None and time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for candidate in desktop:
            if candidate is not None and candidate.name == "flopwright":
                app = candidate
        if app is None:
            time.sleep(0.5)
    if app is None:
        print("flopwright is not on the accessibility bus", file=sys.stderr)
        return 1

    for kind in EVENTS:
        pyatspi.Registry.registerEventListener(on_event, kind)
    pump(1.0)
    flush("at start")

    x_focus("Flopwright")
    pump(2.0)
    flush("table window given the X focus")

    print("=== tree at start")
    dump(app)

    table = find(app, by_role_name(pyatspi.ROLE_FRAME, "Flopwright"))
    canvas = find(table, lambda o: o is not None and o.name == "Table")
    deal = find(table, by_role_name(pyatspi.ROLE_PUSH_BUTTON, "Deal"))
    fold = find(table, by_role_name(pyatspi.ROLE_PUSH_BUTTON, "Fold"))
    print(f"=== canvas: {describe(canvas)}; interfaces: {canvas.get_interfaces()}")
    # A hand is dealt at start-up, so Deal waits for the human to fold first.
    for button in (fold, deal):
        enabled = button.getState().contains(pyatspi.STATE_ENABLED)
        before = canvas.description
        print(f"--- {button.name} (enabled: {enabled}) pressed through {press(button)!r}")
        pump(1.5)
        after = canvas.description
        print(f"canvas name after {button.name}: {canvas.name!r}")
        print(f"canvas description after {button.name}: {after!r}")
        print(f"canvas description changed: {before != after}")
        flush(button.name)

    history_item = find(app, by_role_name(pyatspi.ROLE_MENU_ITEM, "History"))
    print(f"History menu item actions {actions_of(history_item)}; pressed {press(history_item)!r}")
    pump(1.5)
    flush("History opened")
    # Every top-level window is a child of the application, whatever its role.
    tops = [child for child in app if child is not None]
    print("top-level windows: " + ", ".join(describe(child) for child in tops))
    history = next((child for child in tops if child.name != table.name), None)
    print(f"=== history window: {describe(history)}")
    if history is None:
        return 1
    dump(history)
    # The history is a list, one item a line.
    view = find(history, by_role_name(pyatspi.ROLE_LIST, "Hand history"))
    if view is None:
        view = find(history, lambda o: o is not None and o.name == "Hand history")
    print(f"history view: {describe(view)}; interfaces: {view.get_interfaces()}")

    def line(index):
        item = view.getChildAtIndex(index) if 0 <= index < view.childCount else None
        return None if item is None else item.name

    def current_line():
        for index in range(view.childCount - 1, -1, -1):
            item = view.getChildAtIndex(index)
            if item is not None and item.getState().contains(pyatspi.STATE_FOCUSED):
                return f"{index}: {item.name!r}"
        return "none"

    print(f"history lines: {view.childCount}; last: {line(view.childCount - 1)!r}")

    # Focus on the history text, as a reader of it would have.
    x_focus("History - Flopwright")
    pump(1.0)
    try:
        print(f"grabFocus on the history view: {view.queryComponent().grabFocus()}")
    except Exception as error:
        print(f"grabFocus on the history view failed: {error}")
    pump(1.0)
    flush("focus to the history view")

    # Clicks that add lines: Check/Call while in play, else Deal.
    for click in range(4):
        buttons = pyatspi.findAllDescendants(
            table, lambda o: o is not None and o.getRole() == pyatspi.ROLE_PUSH_BUTTON
        )
        enabled = [
            b for b in buttons if b.getState().contains(pyatspi.STATE_ENABLED) and b.name != "Fold"
        ]
        target = next((b for b in enabled if b.name in ("Check", "Call")), None) or next(
            (b for b in enabled if b.name == "Deal"), None
        )
        if target is None:
            print("no button to press")
            break
        count_before = view.childCount
        print(f"=== click {click + 1}: {target.name!r} ({target.description!r})")
        press(target)
        pump(1.5)
        added = [line(index) for index in range(count_before, view.childCount)]
        print(f"history grew by {view.childCount - count_before} lines: {short(added, 300)!r}")
        print(f"canvas description now: {short(canvas.description, 300)!r}")
        flush(f"click {click + 1}")

    # What a reader hears when moving from line to line by hand (keys to the focused view).
    if shutil.which("xdotool") is not None:
        for key in ("End", "Up", "Down"):
            subprocess.run(["xdotool", "key", key], check=False)
            pump(2.0)
            print(f"key {key}: current line {current_line()}")
            flush(f"key {key} in the history view")
    play_by_keys(table)
    return 0


def play_by_keys(table):
    """A hand played by keys at the table, as a player without sight plays it: after each
    key, the notification element's text (what Orca speaks) and the events that came."""
    if shutil.which("xdotool") is None:
        print("xdotool missing: no hand played by keys")
        return
    print("=== a hand played by keys")
    x_focus("Flopwright")
    pump(1.5)
    flush("table window given the X focus again")

    def notification():
        found = find(table, lambda o: o is not None and o.getRole() == pyatspi.ROLE_NOTIFICATION)
        return None if found is None else found.name

    def key(name):
        subprocess.run(["xdotool", "key", name], check=False)
        pump(2.0)
        print(f"key {name}: notification {notification()!r}")
        flush(f"key {name}")

    def enabled(caption):
        buttons = pyatspi.findAllDescendants(
            table, lambda o: o is not None and o.getRole() == pyatspi.ROLE_PUSH_BUTTON
        )
        return any(
            b.name == caption and b.getState().contains(pyatspi.STATE_ENABLED) for b in buttons
        )

    print(f"notification element at start: {notification()!r}")
    # The last hand may still be in play: fold it, then deal a fresh one.
    if enabled("Fold"):
        key("f")
    key("d")
    for spoken in ("1", "2", "3", "4"):
        key(spoken)
    for _ in range(8):
        if not (enabled("Check") or enabled("Call")):
            break
        key("c")
    for spoken in ("5", "6", "ctrl+End", "r"):
        key(spoken)


if __name__ == "__main__":
    sys.exit(main())
