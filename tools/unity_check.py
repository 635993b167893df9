#!/usr/bin/env python3
"""Checks that the sources compiled together in a unity batch share no names.

A unity build compiles several sources of a library as one: a name that two
sources each keep to themselves (in an anonymous namespace, or static) then
meets the other's in one translation unit, where it either does not compile
or, for functions of the same name, may silently call the other source's
overload. So every source of a calculation library that keeps a name of its
own which another batched source of that library, or any header of src/,
also uses must be compiled on its own (ZUV_UNITY_SKIP in src/CMakeLists.txt).

usage: unity_check.py SRC_DIR LIBRARY_FOLDERS -- SKIPPED_SOURCES...
  Fails (status 1) naming each batched source and the names it shares;
  status 77 when Universal Ctags is not installed.
usage: unity_check.py --suggest SRC_DIR LIBRARY_FOLDERS
  Prints the sources to skip, the first of each clash kept batched.
"""
import glob
import os
import shutil
import subprocess
import sys


def tags(path):
    out = subprocess.run(["ctags", "--fields=+Z", "--c++-kinds=+p", "-f", "-", path],
                         capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        parts = line.split("\t")
        fields = {}
        for p in parts[3:]:
            key, _, value = p.partition(":")
            fields[key] = value
        kind = parts[3] if len(parts) > 3 and ":" not in parts[3] else ""
        yield parts[0], kind, fields.get("scope", ""), "file" in fields


def in_anonymous(scope):
    return scope.startswith("namespace:") and "__anon" in scope.split("::")[-1]


def local_names(path):
    names = set()
    for name, kind, scope, file_scope in tags(path):
        if name.startswith("__anon"):
            continue
        if in_anonymous(scope):
            names.add(name)
        elif file_scope and kind in ("f", "v", "p") and \
                (scope == "" or (scope.startswith("namespace:") and "__anon" not in scope)):
            names.add(name)
    return names


def header_names(src):
    names = set()
    for h in glob.glob(os.path.join(src, "**", "*.h"), recursive=True):
        for name, _, scope, _ in tags(h):
            if not name.startswith("__anon") and "__anon" not in scope and \
                    (scope == "" or scope.startswith("namespace:")):
                names.add(name)
    return names


def main(argv):
    suggest = argv[:1] == ["--suggest"]
    if suggest:
        argv = argv[1:]
    if "--" in argv:
        split = argv.index("--")
        head, skipped = argv[:split], set(argv[split + 1:])
    else:
        head, skipped = argv, set()
    if len(head) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    if not shutil.which("ctags"):
        print("Universal Ctags (Debian: universal-ctags) is not installed: not checked")
        return 77
    src, libs = head[0], head[1:]
    shared = header_names(src)
    bad = []
    for lib in libs:
        taken = {}
        for path in sorted(glob.glob(os.path.join(src, lib, "**", "*.cpp"), recursive=True)):
            rel = os.path.relpath(path, src)
            if not suggest and rel in skipped:
                continue
            names = local_names(path)
            clash = (names & shared) | (names & set(taken))
            if clash:
                bad.append((rel, sorted(clash)))
            else:
                taken.update(dict.fromkeys(names, rel))
    for rel, clash in bad:
        print(rel if suggest else f"{rel}: batched, and shares {', '.join(clash)}")
    if not suggest and bad:
        print("Add these sources to ZUV_UNITY_SKIP in src/CMakeLists.txt, or rename the names.")
    return 1 if bad and not suggest else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
