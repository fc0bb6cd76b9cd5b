#!/usr/bin/env python3
"""Checks every hand of a screenshot of the clock's picture against the
readouts: each hand lies where the division's reading points it, and not
where the hand mirrored would lie.

Usage: hands_on_readout.py SHOT.png WIDTH HEIGHT RATIO BASE HOURS DIRECTION FROM.txt TO.txt

SHOT holds the paint box's device pixels, a picture of WIDTH x HEIGHT
logical pixels drawn at RATIO device pixels a logical one; BASE and HOURS
are the division (Grundzahl, Stunden/Tag), DIRECTION +1 counter-clockwise,
-1 clockwise. FROM.txt and TO.txt are quivendel-render's text for the
instants the screenshot began and ended, one line a dial:
"LABEL hh:mm:ss HH:MM:SS", the first the division's reading.

A dial's centre is found as its hub, a blue disc of radius 7 logical
pixels, near where the picture puts it (a quarter and three quarters of
the width with two dials, the middle with one; half the height). The zero
of a dial lies at three o'clock; the hour hand points at (h + m/g) / H of
a turn, the minute hand at (m + s/g) / g, the second hand within s / g ..
(s + 1) / g, between the readings at the start and at the end. Along each
hand, from beyond the hub to half the hour hand's length, nearly every
point must have a blue pixel beside it; along the line mirrored top to
bottom, where no hand is, hardly any. Prints a line for each hand; exits 1
when a hand is not where its reading puts it, 2 on wrong arguments."""
import math
import subprocess
import sys

HUB_RADIUS = 7     # logical pixels
DIAL_MARGIN = 20   # between the picture's edge and the ring
HOUR_HAND = 0.6    # of the radius
STEP = math.radians(0.25)


def read_pixels(path):
    ppm = subprocess.run(["/usr/bin/convert", path, "-depth", "8", "ppm:-"],
                         check=True, capture_output=True).stdout
    _, width, height, _, data = ppm.split(maxsplit=4)
    return int(width), int(height), data


class Shot:
    def __init__(self, path):
        self.width, self.height, self.data = read_pixels(path)

    def blue(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return False
        i = 3 * (y * self.width + x)
        return self.data[i] < 160 and self.data[i + 1] < 160 and self.data[i + 2] > 200

    def blue_near(self, x, y):
        cx, cy = int(math.floor(x)), int(math.floor(y))
        return any(self.blue(cx + dx, cy + dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1))


def hub_centre(shot, guess_x, guess_y, ratio):
    """The point near the guess around which a disc of the hub's radius,
    less a pixel, is blue throughout; the middle of all such points."""
    inner = HUB_RADIUS * ratio - 1.5
    offsets = [(dx, dy) for dy in range(-int(inner), int(inner) + 1)
               for dx in range(-int(inner), int(inner) + 1) if dx * dx + dy * dy <= inner * inner]
    found = []
    reach = int(3 * ratio) + 2
    for y in range(int(guess_y) - reach, int(guess_y) + reach + 1):
        for x in range(int(guess_x) - reach, int(guess_x) + reach + 1):
            if all(shot.blue(x + dx, y + dy) for dx, dy in offsets):
                found.append((x, y))
    if not found:
        return None
    return (sum(p[0] for p in found) / len(found) + 0.5,
            sum(p[1] for p in found) / len(found) + 0.5)


def share_blue(shot, centre, angle, direction, near, far):
    """The share of points along the ray at the angle (from three o'clock,
    counter-clockwise for direction +1) from `near` to `far` device pixels
    off the centre that have a blue pixel beside them."""
    points = max(int(far - near), 1)
    hits = 0
    for k in range(points + 1):
        t = near + (far - near) * k / points
        x = centre[0] + t * math.cos(angle)
        y = centre[1] - direction * t * math.sin(angle)
        hits += shot.blue_near(x, y)
    return hits / (points + 1)


def reading_of(line):
    label, reading = line.split()[:2]
    return label, [int(part) for part in reading.split(":")]


def turn_ranges(start, end, g, h):
    """Each hand's turns, from the reading at the start to the end's."""
    (h0, m0, s0), (h1, m1, s1) = start, end
    hour = ((h0 + m0 / g) / h, (h1 + (m1 + 1) / g) / h)
    minute = ((m0 + s0 / g) / g, (m1 + (s1 + 1) / g) / g)
    second = (s0 / g, (s1 + 1) / g)
    return {"hour": hour, "minute": minute, "second": second}


def angles_between(low, high):
    """Angles from the turn `low` to `high`, once round where they wrap."""
    if high < low:
        high += 1
    span = (high - low) * 2 * math.pi
    steps = max(int(span / STEP), 1)
    return [2 * math.pi * low + span * k / steps for k in range(steps + 1)]


def close(a, b, within):
    d = abs(a - b) % (2 * math.pi)
    return min(d, 2 * math.pi - d) < within


def main():
    if len(sys.argv) != 10:
        print(__doc__, file=sys.stderr)
        return 2
    shot = Shot(sys.argv[1])
    width, height = int(sys.argv[2]), int(sys.argv[3])
    ratio = float(sys.argv[4])
    g, h, direction = int(sys.argv[5]), int(sys.argv[6]), int(sys.argv[7])
    starts = [reading_of(line) for line in open(sys.argv[8]) if line.strip()]
    ends = [reading_of(line) for line in open(sys.argv[9]) if line.strip()]
    two = len(starts) == 2
    first_x = width // 4 if two else width // 2
    centres_x = [first_x, width * 3 // 4][:len(starts)]
    cy = height // 2
    radius = min(cy - DIAL_MARGIN, first_x - DIAL_MARGIN)
    near = (HUB_RADIUS + 3) * ratio
    far = HOUR_HAND * radius * ratio / 2
    faults = 0
    for dial, (cx, (label, start), (_, end)) in enumerate(zip(centres_x, starts, ends), 1):
        centre = hub_centre(shot, (cx + 0.5) * ratio, (cy + 0.5) * ratio, ratio)
        if centre is None:
            print(f"dial {dial} ({label}): no hub near ({cx}, {cy}) x {ratio}")
            faults += 1
            continue
        ranges = turn_ranges(start, end, g, h)
        pointed = {}
        for hand, (low, high) in ranges.items():
            best = max(angles_between(low, high),
                       key=lambda a: share_blue(shot, centre, a, direction, near, far))
            pointed[hand] = best
        for hand, angle in pointed.items():
            on = share_blue(shot, centre, angle, direction, near, far)
            mirrored = -angle
            crossed = any(close(mirrored, other, math.radians(10)) for other in pointed.values())
            off = share_blue(shot, centre, mirrored, direction, near, far)
            ok = on >= 0.95 and (crossed or off <= 0.3)
            faults += not ok
            print(f"dial {dial} ({label} {':'.join(map(str, start))}) {hand} hand at "
                  f"{math.degrees(angle):.1f}°: {on:.0%} blue; mirrored at "
                  f"{math.degrees(mirrored) % 360:.1f}°: {off:.0%} blue"
                  f"{' (another hand there)' if crossed else ''}{'' if ok else ' FAULT'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
