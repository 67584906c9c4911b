# SPDX-License-Identifier: MIT
"""A stand-in for the desktop portal's Screenshot call on the session bus: it owns
org.freedesktop.portal.Desktop, answers each Screenshot call with its request's path, and then,
on that request, a Response as the portal gives once the user has answered: the ANSWERS in turn
("cancel": the user said no; "file": yes, with PICTURE's address). Prints "ready" once it owns
the name, and a line "call" for every call it answered.
Usage: fake_portal.py PICTURE ANSWER..."""
import sys

from gi.repository import Gio, GLib

INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.Screenshot">
    <method name="Screenshot">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
  </interface>
</node>"""

picture = Gio.File.new_for_path(sys.argv[1]).get_uri()
answers = sys.argv[2:]
loop = GLib.MainLoop()


def on_call(connection, sender, path, interface, method, parameters, invocation):
    _, options = parameters.unpack()
    token = options.get("handle_token", "t")
    request = f"/org/freedesktop/portal/desktop/request/{sender[1:].replace('.', '_')}/{token}"
    invocation.return_value(GLib.Variant("(o)", (request,)))
    answer = answers.pop(0) if answers else "cancel"
    results = {"uri": GLib.Variant("s", picture)} if answer == "file" else {}
    response = GLib.Variant("(ua{sv})", (0 if answer == "file" else 1, results))
    print("call", flush=True)
    # The portal answers on the request after the call has returned.
    GLib.timeout_add(50, lambda: connection.emit_signal(
        sender, request, "org.freedesktop.portal.Request", "Response", response) and False)


def on_bus(connection, name):
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
    connection.register_object("/org/freedesktop/portal/desktop", node.interfaces[0], on_call)


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop",
                 Gio.BusNameOwnerFlags.NONE, on_bus, lambda *_: print("ready", flush=True),
                 lambda *_: sys.exit("the portal's name is taken"))
loop.run()
