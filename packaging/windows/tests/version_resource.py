#!/usr/bin/env python3
"""Reads a Windows program's VERSIONINFO resource, as wrestool extracts it
raw, and prints what Explorer's properties would show: the fixed file and
product versions, the translations, and each string table's values, one
"key=value" a line.

Usage: version_resource.py RESOURCE-FILE
"""
import struct
import sys

FIXED_SIGNATURE = 0xFEEF04BD


def align(offset):
    return (offset + 3) & ~3


def read_block(data, at):
    """One block: (key, value bytes, value length in its own units, type,
    children, end)."""
    length, value_length, kind = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_end = at + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    value_at = align(key_end + 2)
    # A text's length counts its UTF-16 units, a binary value's its bytes.
    value_size = value_length * 2 if kind == 1 else value_length
    value = data[value_at:value_at + value_size]
    children = []
    child = align(value_at + value_size)
    while child < end:
        block = read_block(data, child)
        children.append(block)
        child = align(block[-1])
    return key, value, kind, children, end


def version_of(most, least):
    return "%d.%d.%d.%d" % (most >> 16, most & 0xFFFF, least >> 16, least & 0xFFFF)


def main():
    data = open(sys.argv[1], "rb").read()
    key, value, _, children, _ = read_block(data, 0)
    if key != "VS_VERSION_INFO":
        sys.exit("not a VERSIONINFO resource: " + key)
    fixed = struct.unpack_from("<13I", value)
    if fixed[0] != FIXED_SIGNATURE:
        sys.exit("no VS_FIXEDFILEINFO")
    print("fixed.FileVersion=" + version_of(fixed[2], fixed[3]))
    print("fixed.ProductVersion=" + version_of(fixed[4], fixed[5]))
    for name, _, _, tables, _ in children:
        if name == "StringFileInfo":
            for table, _, _, strings, _ in tables:
                for string, text, _, _, _ in strings:
                    shown = text.decode("utf-16-le").rstrip("\0")
                    print("%s.%s=%s" % (table.upper(), string, shown))
        elif name == "VarFileInfo":
            for var, pairs, _, _, _ in tables:
                for at in range(0, len(pairs), 4):
                    language, code_page = struct.unpack_from("<HH", pairs, at)
                    print("%s=%04X%04X" % (var, language, code_page))


main()
