#!/usr/bin/env python3
"""Writes the seed inputs of clock_picture_fuzzer into corpus/clock_picture/,
in the byte layout the fuzzer decodes (see ReadCase there)."""
import pathlib
import struct

SIZE_BITS = 24
# Flags: 1 second dial, 4 labels, 8 clockwise (2 is not read). The date and
# the millisecond of the day are UTC.
SEEDS = {
    "start_window": (1 | 4, 0, 940, 495, (2024, 1, 15), 43_200_000, "100", "100", "13"),
    "one_dial_narrow": (4, 0, 472, 495, (2024, 7, 1), 0, "100", "100", "13"),
    "summer_sternzeit": (1 | 4, 1, 940, 495, (2024, 3, 31), 3_600_000, "60", "24", "-180"),
    "autumn_repeated_hour": (1 | 4, 2, 940, 495, (2025, 10, 26), 1_800_000, "60", "24", "15"),
    "ortszeit_clockwise": (1 | 4 | 8, 2, 940, 495, (2024, 10, 27), 86_399_999, "200", "200", "180"),
    "empty_picture": (1 | 4, 0, 0, 0, (1980, 1, 1), 0, "", "", ""),
    "one_pixel": (1, 1, 1, 1, (1979, 12, 31), 86_399_999, "abc", "-12a", "-"),
    "radius_zero_tall": (1 | 4, 2, 83, 41, (2000, 2, 29), 1, "250", "0", "$C8"),
    "radius_zero_wide": (4, 2, 41, 495, (2100, 12, 31), 12_345, "1", "1", "99999999999999999999"),
    "huge": (1 | 4, 1, 16_777_215, 16_777_215, (9999, 12, 31), 86_399_999, "7", "150", "0x1F"),
}


def scaled(value):
    return bytes([SIZE_BITS]) + struct.pack("<I", value)


def text(t):
    raw = t.encode()
    return bytes([len(raw)]) + raw


def encode(flags, mode, width, height, date, ms, g, h, l):
    year, month, day = date
    out = bytes([flags, mode]) + scaled(width) + scaled(height)
    out += struct.pack("<IIII", year - 1, month - 1, day - 1, ms)
    return out + text(g) + text(h) + text(l)


folder = pathlib.Path(__file__).parent / "corpus" / "clock_picture"
folder.mkdir(parents=True, exist_ok=True)
for name, seed in SEEDS.items():
    (folder / name).write_bytes(encode(*seed))
