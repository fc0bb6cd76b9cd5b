#!/usr/bin/env python3
"""A text file for Windows: it has lines, and every one of them ends in
CR LF (no LF or CR alone), so that every editor there shows them.

Usage: check_line_ends.py FILE...
"""
import re
import sys

status = 0
for name in sys.argv[1:]:
    data = open(name, "rb").read()
    lines = data.count(b"\r\n")
    alone = len(re.findall(rb"(?<!\r)\n|\r(?!\n)", data))
    if lines == 0 or alone or not data.endswith(b"\r\n"):
        print("%s: %d lines end in CR LF, %d in LF or CR alone%s" % (
            name, lines, alone, "" if data.endswith(b"\r\n") else ", the last one in none"),
            file=sys.stderr)
        status = 1
sys.exit(status)
