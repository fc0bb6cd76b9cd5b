#!/usr/bin/env python3
"""Windows executables as Explorer shows them: each has a VERSIONINFO of
the build's version (fixed and as text) in German, names the product,
its publisher, licence and what it is, and carries the clock's icon, the
same as the first program's; a program also has its own name there and a
manifest of the same version (an installer's manifest is NSIS's own), and
a program with a window one that asks to be drawn at every monitor's dots
per inch (per-monitor version 2, and per-monitor for Windows before it).

Read back with wrestool (icoutils), independent of how they were made.

Usage: check_resources.py VERSION [--programs EXE...] [--windowed EXE...] [--installers EXE...]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
ICON_SIDES = [16, 24, 32, 48, 64, 128, 256]
MANIFEST = "{urn:schemas-microsoft-com:asm.v1}"
SETTINGS = "{urn:schemas-microsoft-com:asm.v3}"
DPI_AWARE = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}dpiAware"
DPI_AWARENESS = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}dpiAwareness"

failures = []


def fail(exe, message):
    failures.append("%s: %s" % (os.path.basename(exe), message))


def resource(exe, kind):
    """The raw bytes of the first resource of a type, or None."""
    result = subprocess.run(["wrestool", "-x", "--raw", "-t", str(kind), exe],
                            capture_output=True, check=False)
    return result.stdout or None


def extracted_icon(exe, scratch):
    """The icon group rebuilt as an .ico file by wrestool, or None."""
    folder = tempfile.mkdtemp(dir=scratch)
    subprocess.run(["wrestool", "-x", "-t", "14", "-o", folder + "/", exe],
                   capture_output=True, check=False)
    names = sorted(os.listdir(folder))
    return open(os.path.join(folder, names[0]), "rb").read() if names else None


def icon_sides(icon, scratch):
    path = os.path.join(scratch, "sides.ico")
    open(path, "wb").write(icon)
    listing = subprocess.run(["icotool", "-l", path], capture_output=True, text=True,
                             check=True).stdout
    return sorted(int(part.split("=")[1]) for line in listing.splitlines()
                  for part in line.split() if part.startswith("--width="))


def version_values(raw, scratch):
    path = os.path.join(scratch, "version.bin")
    open(path, "wb").write(raw)
    printed = subprocess.run([sys.executable, os.path.join(HERE, "version_resource.py"), path],
                             capture_output=True, text=True, check=True).stdout
    return dict(line.split("=", 1) for line in printed.splitlines())


def check_version(exe, version, scratch):
    raw = resource(exe, 16)
    if raw is None:
        return fail(exe, "no VERSIONINFO")
    values = version_values(raw, scratch)
    for key in ("fixed.FileVersion", "fixed.ProductVersion"):
        if values.get(key) != version + ".0":
            fail(exe, "%s is %s, the build's is %s.0" % (key, values.get(key), version))
    tables = {key.split(".")[0] for key in values if "." in key and not key.startswith("fixed")}
    if len(tables) != 1:
        return fail(exe, "string tables %s, expected one" % sorted(tables))
    table = tables.pop()
    if not table.startswith("0407") or values.get("Translation") != table:
        fail(exe, "strings in %s, translation %s: expected German"
             % (table, values.get("Translation")))
    text = {key.split(".", 1)[1]: value for key, value in values.items() if key.startswith(table)}
    for key in ("FileVersion", "ProductVersion"):
        if text.get(key) != version:
            fail(exe, "%s is %r, the build's is %s" % (key, text.get(key), version))
    if text.get("ProductName") != "Quivendel":
        fail(exe, "ProductName is %r" % text.get("ProductName"))
    for key in ("CompanyName", "FileDescription", "LegalCopyright"):
        if not text.get(key):
            fail(exe, "no " + key)
    return text


def check_program(exe, version, text, windowed):
    if text.get("OriginalFilename") != os.path.basename(exe):
        fail(exe, "OriginalFilename is %r" % text.get("OriginalFilename"))
    manifest = resource(exe, 24)
    if manifest is None:
        return fail(exe, "no manifest")
    root = ElementTree.fromstring(manifest)
    identity = root.find(MANIFEST + "assemblyIdentity")
    if identity is None or identity.get("version") != version + ".0":
        found = None if identity is None else identity.get("version")
        fail(exe, "the manifest's version is %s" % found)
    if windowed:
        check_dpi_awareness(exe, root)


def check_dpi_awareness(exe, root):
    """Windows 10 (1703) takes the first it knows of dpiAwareness's list,
    earlier ones dpiAware; both must name per-monitor awareness."""
    settings = root.find("%sapplication/%swindowsSettings" % (SETTINGS, SETTINGS))
    aware = None if settings is None else settings.find(DPI_AWARE)
    awareness = None if settings is None else settings.find(DPI_AWARENESS)
    listed = [] if awareness is None else [part.strip().lower()
                                           for part in awareness.text.split(",")]
    if not listed or listed[0] != "permonitorv2":
        fail(exe, "dpiAwareness is %r, not PerMonitorV2 first" % listed)
    if aware is None or aware.text.strip().lower() != "true/pm":
        fail(exe, "dpiAware is %r, not true/pm" % (None if aware is None else aware.text))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("version")
    parser.add_argument("--programs", nargs="*", default=[])
    parser.add_argument("--windowed", nargs="*", default=[])
    parser.add_argument("--installers", nargs="*", default=[])
    arguments = parser.parse_args()
    version = arguments.version
    programs = arguments.programs + arguments.windowed + arguments.installers
    with tempfile.TemporaryDirectory() as scratch:
        first_icon = None
        for exe in programs:
            text = check_version(exe, version, scratch)
            if text and exe not in arguments.installers:
                check_program(exe, version, text, exe in arguments.windowed)
            icon = extracted_icon(exe, scratch)
            if icon is None:
                fail(exe, "no icon")
            elif first_icon is None:
                first_icon = icon
                if icon_sides(icon, scratch) != ICON_SIDES:
                    fail(exe, "icon of %s pixels, expected %s"
                         % (icon_sides(icon, scratch), ICON_SIDES))
            elif icon != first_icon:
                fail(exe, "another icon than %s's" % os.path.basename(programs[0]))
    for failure in failures:
        print("FAIL: " + failure, file=sys.stderr)
    if failures:
        sys.exit(1)
    print("%d executables: version %s, German, the clock's icon" % (len(programs), version))


main()
