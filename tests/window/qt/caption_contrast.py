#!/usr/bin/env python3
"""Contrast of captions in a screenshot, by WCAG 2's formula.

Usage: caption_contrast.py SHOT.png MINIMUM NAME=X,Y,W,H ...

For each named region of the screenshot, the background is its most common
colour and the text is the colour, found on at least three pixels, that
contrasts most with it. Prints one line per region and exits 1 when a
region's contrast is below MINIMUM (or it has no text at all)."""
import collections
import subprocess
import sys


def relative_luminance(rgb):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((relative_luminance(a), relative_luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def region_pixels(shot, x, y, w, h):
    """The region's pixels as (r, g, b), read through ImageMagick as binary PPM."""
    ppm = subprocess.run(
        ["/usr/bin/convert", shot, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "ppm:-"],
        check=True, capture_output=True).stdout
    fields = ppm.split(maxsplit=4)  # P6, width, height, maximum, pixels
    data = fields[4]
    return [tuple(data[i:i + 3]) for i in range(0, len(data) - 2, 3)]


def hex_colour(rgb):
    return "#%02x%02x%02x" % rgb


def main():
    shot, minimum = sys.argv[1], float(sys.argv[2])
    failed = 0
    for caption in sys.argv[3:]:
        name, box = caption.split("=")
        x, y, w, h = (int(v) for v in box.split(","))
        counts = collections.Counter(region_pixels(shot, x, y, w, h))
        background = counts.most_common(1)[0][0]
        inks = [rgb for rgb, n in counts.items() if n >= 3 and rgb != background]
        if not inks:
            print(f"{name}: background {hex_colour(background)}, no text at all")
            failed += 1
            continue
        text = max(inks, key=lambda rgb: contrast(rgb, background))
        ratio = contrast(text, background)
        verdict = "ok" if ratio >= minimum else "TOO LOW"
        print(f"{name}: text {hex_colour(text)} on {hex_colour(background)}, "
              f"contrast {ratio:.2f}:1 {verdict}")
        failed += ratio < minimum
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
