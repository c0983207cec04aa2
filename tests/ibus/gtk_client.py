#!/usr/bin/python3
"""A GTK 3 window with two entries, for the IBus engine's end-to-end tests.

   gtk_client.py TEXT_FILE

Each change of the first entry's text is written to TEXT_FILE (by a
temporary file renamed over it, so that a reader never sees half of it),
the second's to TEXT_FILE.second and the first's preedit to
TEXT_FILE.preedit; the first file exists once the window is shown with the
focus in the first entry.
SIGUSR1 moves the focus to the second entry, SIGTERM ends the client."""
import os
import signal
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk  # noqa: E402


def main():
    out = sys.argv[1]

    def write(text, path=out):
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(path + ".tmp", path)

    window = Gtk.Window(title="gtk-client")
    box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL)
    first = Gtk.Entry()
    second = Gtk.Entry()
    box.add(first)
    box.add(second)
    window.add(box)
    first.connect("changed", lambda entry: write(entry.get_text()))
    second.connect("changed", lambda entry: write(entry.get_text(), out + ".second"))
    first.connect("preedit-changed", lambda entry, preedit: write(preedit, out + ".preedit"))

    def focused(*_):
        if first.has_focus() and not os.path.exists(out):
            write(first.get_text())
        return False

    first.connect("focus-in-event", focused)
    window.connect("destroy", Gtk.main_quit)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, lambda: second.grab_focus() or True)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, lambda: Gtk.main_quit() or False)
    window.show_all()
    first.grab_focus()
    window.present()
    Gtk.main()


main()
