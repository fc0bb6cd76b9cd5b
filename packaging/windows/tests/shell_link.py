#!/usr/bin/env python3
"""Prints what a Windows shell link (.lnk) starts: its target's local path
and its working folder, one a line, read from the file as Windows' shell
link format lays them out (a header, the target's item list, the link
information with the local base path, then counted strings).

Usage: shell_link.py LINK
"""
import struct
import sys

HEADER_SIZE = 0x4C
HAS_ITEM_LIST = 0x1
HAS_LINK_INFO = 0x2
HAS_NAME = 0x4
HAS_RELATIVE_PATH = 0x8
HAS_WORKING_FOLDER = 0x10
IS_UNICODE = 0x80
VOLUME_AND_LOCAL_PATH = 0x1


def zero_terminated(data, at, wide):
    if wide:
        end = at
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[at:end].decode("utf-16-le")
    return data[at:data.index(b"\0", at)].decode("cp1252")


def main():
    data = open(sys.argv[1], "rb").read()
    if struct.unpack_from("<I", data, 0)[0] != HEADER_SIZE:
        sys.exit("not a shell link")
    flags = struct.unpack_from("<I", data, 20)[0]
    at = HEADER_SIZE
    if flags & HAS_ITEM_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = None
    if flags & HAS_LINK_INFO:
        size, header_size, info_flags = struct.unpack_from("<III", data, at)
        base_offset = struct.unpack_from("<I", data, at + 16)[0]
        if info_flags & VOLUME_AND_LOCAL_PATH:
            if header_size >= 0x24:
                wide_offset = struct.unpack_from("<I", data, at + 28)[0]
                target = zero_terminated(data, at + wide_offset, True) if wide_offset else None
            if not target:
                target = zero_terminated(data, at + base_offset, False)
        at += size
    wide = bool(flags & IS_UNICODE)
    strings = {}
    for name, flag in (("name", HAS_NAME), ("relative", HAS_RELATIVE_PATH),
                       ("folder", HAS_WORKING_FOLDER)):
        if flags & flag:
            count = struct.unpack_from("<H", data, at)[0]
            length = count * 2 if wide else count
            text = data[at + 2:at + 2 + length]
            # Wine counts a final NUL, which Windows leaves out.
            strings[name] = text.decode("utf-16-le" if wide else "cp1252").rstrip("\0")
            at += 2 + length
    if target is None:
        sys.exit("the link names no local target")
    print(target)
    print(strings.get("folder", ""))


main()
