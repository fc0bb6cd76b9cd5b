#!/usr/bin/python3
"""Lists the controls of a running program as a screen reader finds them
through AT-SPI: one line each, indented by its depth, "role | name", and
" = value [minimum..maximum]" for a control with a value.

    atspi_listing.py APPLICATION_NAME [SET_NAME SET_VALUE]

With SET_NAME and SET_VALUE, the value of the control of that name is set
first, as a screen reader's user would set it. Exits 1 when the
application does not show up within 20 s, or has no such control.
"""
import sys
import time

import pyatspi


def find_application(name, timeout_s=20):
    deadline = time.monotonic() + timeout_s
    while time.monotonic() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name:
                return application
        time.sleep(0.2)
    return None


def value_text(node):
    try:
        value = node.queryValue()
    except NotImplementedError:
        return ""
    return " = %g [%g..%g]" % (value.currentValue, value.minimumValue, value.maximumValue)


def controls(node, depth=0):
    yield depth, node
    for child in node:
        if child is not None:
            yield from controls(child, depth + 1)


def main():
    application = find_application(sys.argv[1])
    if application is None:
        print("no application named %s on the accessibility bus" % sys.argv[1], file=sys.stderr)
        return 1
    if len(sys.argv) == 4:
        named = [node for _, node in controls(application) if node.name == sys.argv[2]]
        values = [node for node in named if "Value" in pyatspi.listInterfaces(node)]
        if not values:
            print("no control named %s with a value" % sys.argv[2], file=sys.stderr)
            return 1
        values[0].queryValue().currentValue = float(sys.argv[3])
        time.sleep(0.5)
    for depth, node in controls(application):
        print("%s%s | %s%s" % ("  " * depth, node.getRoleName(), node.name, value_text(node)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
