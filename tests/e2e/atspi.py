#!/usr/bin/python3
# Types with the palette over AT-SPI, as a screen reader or switch access
# would: finds the buttons by their accessible names, runs their Press
# action, and reads the edit line back by its name.
import sys

import pyatspi


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def fail(why):
    print("atspi: " + why, file=sys.stderr)
    sys.exit(1)


desktop = pyatspi.Registry.getDesktop(0)
apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
korvo = next((a for a in apps if a is not None and a.name == "Korvo"), None)
if korvo is None:
    fail("Korvo is not on the accessibility bus")
nodes = list(walk(korvo))
buttons = {n.name: n for n in nodes if n.getRoleName() == "push button" and n.name}

for name in ["ก ko kai", "่ mai ek", "ิ sara i"]:   # typed in the wrong order
    if name not in buttons:
        fail("no button named " + repr(name))
    action = buttons[name].queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(repr(name) + " has no Press action: " + repr(names))
    action.doAction(names.index("Press"))

line = next((n for n in nodes if n.name == "Thai text"), None)
if line is None:
    fail("no edit line named 'Thai text'")
text = line.queryText().getText(0, -1)
if text != "กิ่":
    fail("the line reads " + repr(text))
print("atspi: three presses typed " + text)
