#!/usr/bin/python3
# Uses the window over AT-SPI, as a screen reader or switch access would:
# finds the buttons by their accessible names, runs their Press action, and
# reads the edit line back by its name. Usage: atspi.py [MODE]
#   palette        three presses on the palette type ko kai, sara i, mai ek
#   candidate      with "sawatdi" composed by sound, a press on the first
#                  candidate of the candidate bar takes it, once
#   no-dictionary  with "sawatdi" composed by sound and no dictionary to
#                  read, the candidate bar says so and still offers spellings
#   all-shown LETTERS CANDIDATES
#                  with LETTERS composed, the bar shows the candidates given
#                  (tab-separated, as korvo-candidates prints them), each
#                  whole inside the bar and apart from the others; prints
#                  the last one's number and word
#   none-shown     the bar offers no candidate (nothing is composed)
import sys
import time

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


def korvo_nodes():
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    korvo = next((a for a in apps if a is not None and a.name == "Korvo"), None)
    if korvo is None:
        fail("Korvo is not on the accessibility bus")
    return list(walk(korvo))


def within(seconds, what, condition):
    """Polls the condition until it gives something, for at most the bound."""
    start = time.monotonic()
    while True:
        got = condition()
        if got:
            print("atspi: %s: %d ms" % (what, (time.monotonic() - start) * 1000))
            return got
        if time.monotonic() - start > seconds:
            fail(what + ": not within %g s" % seconds)
        time.sleep(0.05)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(repr(node.name) + " (" + node.getRoleName() + ") has no Press action: " + repr(names))
    action.doAction(names.index("Press"))


def line_text(nodes):
    line = next((n for n in nodes if n.name == "Thai text"), None)
    if line is None:
        fail("no edit line named 'Thai text'")
    return line.queryText().getText(0, -1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def candidate_bar(nodes):
    """The candidate bar as shown: the letters typed (its label) and the
    candidates, named "1 <Thai>" on, in their order; None while not shown."""
    for node in nodes:
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        children = [c for c in children if c is not None and showing(c)]
        if not children or not showing(node) or children[0].getRoleName() != "label":
            continue
        candidates = [c for c in children[1:] if c.name[:1] in "123456789" and c.name[1:2] == " "]
        if candidates and candidates[0].name.startswith("1 "):
            return children[0].name, candidates
    return None


def palette():
    nodes = korvo_nodes()
    buttons = {n.name: n for n in nodes if n.getRoleName() == "push button" and n.name}
    for name in ["ก ko kai", "่ mai ek", "ิ sara i"]:   # typed in the wrong order
        if name not in buttons:
            fail("no button named " + repr(name))
        press(buttons[name])
    text = line_text(korvo_nodes())
    if text != "กิ่":
        fail("the line reads " + repr(text))
    print("atspi: three presses typed " + text)


def candidate():
    # The letters alone in the bar: the dictionary is read, and the
    # candidates are its words.
    def read():
        bar = candidate_bar(korvo_nodes())
        return bar if bar and bar[0] == "sawatdi" else None

    _, candidates = within(5, "the dictionary's candidates offered", read)
    first = candidates[0]
    word = first.name[2:]
    if word != "สวัสดี":
        fail("the first candidate is " + repr(first.name))
    press(first)
    within(1, "the composition ended", lambda: candidate_bar(korvo_nodes()) is None)
    text = line_text(korvo_nodes())
    if text != word:
        fail("after a press on " + repr(first.name) + " the line reads " + repr(text))
    print("atspi: a press on " + repr(first.name) + " typed " + text)


def no_dictionary():
    """The bar says that there is no word list, and its first item tells the
    whole reason, as given on the command line."""
    reason = sys.argv[2] if len(sys.argv) > 2 else None

    def said():
        bar = candidate_bar(korvo_nodes())
        return bar if bar and bar[0].startswith("sawatdi") and "No word list" in bar[0] else None

    letters, candidates = within(5, "the bar says the word list is missing", said)
    if reason is not None:
        first = next(n for n in korvo_nodes() if n.name == letters)
        if first.description != reason:
            fail("the bar tells " + repr(first.description) + ", not " + repr(reason))
    print("atspi: " + repr(letters) + ", first of " + str(len(candidates)) + ": " + repr(candidates[0].name))


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def all_shown():
    letters, wanted = sys.argv[2], sys.argv[3].split("\t")

    def read():
        bar = candidate_bar(korvo_nodes())
        return bar if bar and bar[0] == letters else None

    _, candidates = within(5, "the dictionary's candidates for " + repr(letters), read)
    names = [c.name for c in candidates]
    expected = ["%d %s" % (i + 1, word) for i, word in enumerate(wanted)]
    if names != expected:
        fail("the bar shows %r, korvo-candidates gives %r" % (names, expected))
    bx, by, bw, bh = extents(candidates[0].parent)
    boxes = [extents(c) for c in candidates]
    for name, (x, y, w, h) in zip(names, boxes):
        if w <= 0 or h <= 0 or x < bx or y < by or x + w > bx + bw or y + h > by + bh:
            fail("%r at %r is not inside the bar at %r" % (name, (x, y, w, h), (bx, by, bw, bh)))
    for i, (x, y, w, h) in enumerate(boxes):
        for j in range(i):
            ox, oy, ow, oh = boxes[j]
            if x < ox + ow and ox < x + w and y < oy + oh and oy < y + h:
                fail("%r overlaps %r" % (names[i], names[j]))
    print("atspi: all %d candidates shown in a bar %d high" % (len(names), bh), file=sys.stderr)
    print(names[-1])   # the last line


def none_shown():
    within(2, "no candidate offered", lambda: candidate_bar(korvo_nodes()) is None)


modes = {"palette": palette, "candidate": candidate, "no-dictionary": no_dictionary, "all-shown": all_shown,
         "none-shown": none_shown}
mode = sys.argv[1] if len(sys.argv) > 1 else "palette"
if mode not in modes:
    fail("unknown mode " + repr(mode))
modes[mode]()
