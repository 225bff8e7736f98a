# SPDX-FileCopyrightText: 2026 Valmoren table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads the running program's accessibility tree over AT-SPI, as a screen reader does,
# and checks what a listener is told: each control's name, role and description, the
# file names in full, and the print panel's text before a file is chosen, after one is
# shown and after クリア. Driven through the tree itself: the list item's action selects
# the file, the button's action presses it.
#
# Usage: atspi-tree.py EXPECTED.json   (written by atspi-test.sh)
import json
import sys
import time

failures = 0


def fail(what):
    global failures
    failures += 1
    print("FAIL: " + what, file=sys.stderr)


def check(what, condition, seen):
    if condition:
        print("ok: " + what)
    else:
        fail("%s (got %r)" % (what, seen))


try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:
    print("FAIL: pyatspi cannot be imported (%s): run tools/setup.sh" % error, file=sys.stderr)
    sys.exit(1)

with open(sys.argv[1], encoding="utf-8") as source:
    expected = json.load(source)

DEADLINE = 60  # seconds; a sanitizer build on a loaded machine starts slowly


def wait_for(what, probe):
    """Polls probe() until it gives something other than None, or fails loudly."""
    end = time.monotonic() + DEADLINE
    while True:
        while GLib.MainContext.default().iteration(False):
            pass  # deliver the events that have come in
        try:
            found = probe()
        except Exception:  # the tree is still being built
            found = None
        if found is not None:
            return found
        if time.monotonic() > end:
            print("FAIL: %s within %d s" % (what, DEADLINE), file=sys.stderr)
            sys.exit(1)
        time.sleep(0.1)


def role(node):
    """The role's name, the same under every at-spi2 release: newer ones call a push
    button just "button"."""
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        return "push button"
    return node.getRoleName()


def program_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name != "org.valmoren.table":
            continue
        for j in range(app.childCount):
            window = app.getChildAtIndex(j)
            if window is not None and window.childCount > 0:
                return window
    return None


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def panel_text(panel):
    text = panel.queryText()
    return text.getText(0, text.characterCount)


window = wait_for("the program's window in the accessibility tree", program_window)
check("the window is a frame", role(window) == "frame", role(window))
check("the window is named by its title", window.name == expected["title"], window.name)

controls = children(window)
seen = [(role(c), c.name) for c in controls]
for wanted_role, name in expected["controls"]:
    check("%s %r is in the window" % (wanted_role, name), (wanted_role, name) in seen, seen)


def control(wanted_role, name):
    for c in controls:
        if role(c) == wanted_role and c.name == name:
            return c
    print("FAIL: no %s %r, cannot go on (the window holds %r)" % (wanted_role, name, seen), file=sys.stderr)
    sys.exit(1)


for name in expected["buttons"]:
    button = control("push button", name)
    check("button %r is described by its tooltip's word" % name, button.description == expected["button_description"],
          button.description)
unnamed = [(role(c), c.name) for c in controls if "focusable" in states(c) and not c.name.strip()]
check("every control that takes the focus has a name", not unnamed, unnamed)

file_list = control("list", expected["list"])
items = [item.name for item in children(file_list)]
check("the list gives every file name in full, in order", items == expected["files"], items)
check("the list items are list items", all(role(item) == "list item" for item in children(file_list)),
      [role(item) for item in children(file_list)])

panel = control("text", expected["panel"])
check("the panel is read-only multi-line text that takes the focus",
      {"read only", "multi line", "focusable"} <= states(panel) and "editable" not in states(panel), states(panel))
check("the panel has no children of its own (its header is in its text)", panel.childCount == 0, panel.childCount)
header = expected["header"]
check("before a file is chosen the panel reads its header alone", panel_text(panel) == header, panel_text(panel))

# What the panel tells a reader that listens for changes, as Orca does for the text it reads.
changes = []


def on_text_changed(event):
    if event.source.name == expected["panel"]:
        changes.append((event.type.minor, event.any_data))


pyatspi.Registry.registerEventListener(on_text_changed, "object:text-changed")

# Choosing the first file, as a reader's user does through the list item's action.
first = children(file_list)[0]
first.queryAction().doAction(0)
shown = header + "\n" + "\n".join(expected["first_file_lines"])
wait_for("the first file in the panel's text", lambda: True if panel_text(panel) == shown else None)
check("after the first file is shown the panel reads the header, then the file's lines", panel_text(panel) == shown,
      panel_text(panel))
line, start, end = panel.queryText().getTextAtOffset(len(header) + 1, pyatspi.TEXT_BOUNDARY_LINE_START)
file_lines = expected["first_file_lines"]
wait_for("word of the printed lines", lambda: True if [c for c in changes if c[0] == "insert"] else None)
inserted = "".join(text for kind, text in changes if kind == "insert")
check("printing tells a reader of the lines it adds", all(line in inserted for line in file_lines), changes)
changes.clear()
check("a reader reading by lines gets the file's first line", line.rstrip("\n") == expected["first_file_lines"][0],
      line)

clear = control("push button", expected["clear"])
clear.queryAction().doAction(0)
wait_for("the panel's text after クリア", lambda: True if panel_text(panel) == header else None)
check("after クリア the panel reads its header alone", panel_text(panel) == header, panel_text(panel))
wait_for("word of the cleared lines", lambda: True if [c for c in changes if c[0] == "delete"] else None)
removed = "".join(text for kind, text in changes if kind == "delete")
check("クリア tells a reader the lines are gone", all(line in removed for line in file_lines), changes)

if failures:
    print("%d check(s) failed" % failures, file=sys.stderr)
    sys.exit(1)
