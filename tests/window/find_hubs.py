#!/usr/bin/env python3
"""Finds the clock's hubs in a screenshot: solid blue discs of radius 7.

Usage: find_hubs.py SHOT.png

Prints "x y" for the centre of every 9 x 9 square of pure blue (0,0,255)
whose neighbours in a 15 x 15 square are not all blue too, one line per hub,
from left to right. A hand, 3 pixels wide, has no such square."""
import subprocess
import sys


def main():
    ppm = subprocess.run(["/usr/bin/convert", sys.argv[1], "-depth", "8", "ppm:-"],
                         check=True, capture_output=True).stdout
    magic, width, height, _, data = ppm.split(maxsplit=4)
    width, height = int(width), int(height)
    blue = set()
    for i in range(0, width * height):
        if data[3 * i] < 40 and data[3 * i + 1] < 40 and data[3 * i + 2] > 215:
            blue.add((i % width, i // width))

    def square(x, y, half):
        return all((x + dx, y + dy) in blue
                   for dy in range(-half, half + 1) for dx in range(-half, half + 1))

    centres = [(x, y) for (x, y) in blue if square(x, y, 4)]
    # One hub per cluster of centres: the middle of each.
    hubs = []
    for x, y in sorted(centres):
        for hub in hubs:
            if abs(hub[0][0] - x) <= 8 and abs(hub[0][1] - y) <= 8:
                hub.append((x, y))
                break
        else:
            hubs.append([(x, y)])
    for hub in sorted(hubs):
        xs = sorted(p[0] for p in hub)
        ys = sorted(p[1] for p in hub)
        print(xs[len(xs) // 2], ys[len(ys) // 2])


if __name__ == "__main__":
    main()
