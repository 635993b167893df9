#!/usr/bin/env python3
"""Checks that the sources compiled together in a unity batch share no names.

A unity build compiles several sources of a library as one: a name that two
sources each keep to themselves (in an anonymous namespace, or static) then
meets the other's in one translation unit, where it either does not compile
or, for functions of the same name, may silently call the other source's
overload. A macro a source defines and does not #undef again reaches into
the sources after it. So every source of a library or test program that
keeps a name of its own which another batched source of that folder, or any
header of the folders checked, also uses (in the same namespace or one
around the other), or that leaves a macro defined, must be compiled on its
own (ZUV_UNITY_SKIP in src/CMakeLists.txt, ZUV_TEST_UNITY_SKIP in
tests/CMakeLists.txt).

The test framework's macros (TEST and the like) are not names of a source,
and PrintTo, the framework's printer of a test parameter, is overloaded by
its parameter's type, a name of its own that is checked in its turn.

usage: unity_check.py [--headers DIR]... ROOT FOLDERS -- SKIPPED_SOURCES...
       [--next [--headers DIR]... ROOT FOLDERS -- SKIPPED_SOURCES...]...
  FOLDERS and SKIPPED_SOURCES are relative to ROOT; the headers under ROOT
  and under each DIR count as shared. Fails (status 1) naming each batched
  source and the names it shares; status 77 when Universal Ctags is not
  installed.
usage: unity_check.py --suggest [--headers DIR]... ROOT FOLDERS
  Prints the sources to skip, the first of each clash kept batched.
"""
import glob
import os
import re
import shutil
import subprocess
import sys


def tags(paths):
    """The tags of every file in paths (one run of ctags), by file."""
    by_file = {p: [] for p in paths}
    if not paths:
        return by_file
    out = subprocess.run(["ctags", "--fields=+Z", "--c++-kinds=+pN", "-f", "-", "-L", "-"],
                         input="\n".join(paths), capture_output=True, text=True,
                         check=True).stdout
    for line in out.splitlines():
        parts = line.split("\t")
        if len(parts) < 2 or parts[1] not in by_file:
            continue
        fields = {}
        for p in parts[3:]:
            key, _, value = p.partition(":")
            fields[key] = value
        kind = parts[3] if len(parts) > 3 and ":" not in parts[3] else ""
        pattern = parts[2] if len(parts) > 2 else ""
        by_file[parts[1]].append((parts[0], kind, fields.get("scope", ""), "file" in fields,
                                  pattern))
    return by_file


# Names the test framework's macros leave in a source's tags.
FRAMEWORK_NAMES = {
    "TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P", "TYPED_TEST_SUITE",
    "TYPED_TEST_SUITE_P", "REGISTER_TYPED_TEST_SUITE_P", "INSTANTIATE_TEST_SUITE_P",
    "INSTANTIATE_TYPED_TEST_SUITE_P", "GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST",
    "PrintTo",
}


def in_anonymous(scope):
    return scope.startswith("namespace:") and "__anon" in scope.split("::")[-1]


def imported(scope, pattern, known):
    """What the using-declaration `pattern` in namespace `scope` names: the
    qualified name as lookup from that namespace outwards finds it among the
    known names of the headers, else the declaration as written."""
    m = re.search(r"using\s+(?:typename\s+)?((?:::)?[\w:]+)\s*;", pattern)
    if not m:
        return scope + " " + pattern
    name = m.group(1)
    if name.startswith("::"):
        return name[2:]
    outer = scope.partition(":")[2].split("::") if scope else []
    for i in range(len(outer), -1, -1):
        full = "::".join(outer[:i] + [name])
        if full in known:
            return full
    return scope + " " + pattern


def namespace_of(scope):
    """The named namespaces around a name, outermost first."""
    return tuple(n for n in scope.partition(":")[2].split("::") if n and "__anon" not in n)


def local_names(file_tags, path, known):
    """The names a source keeps to itself, and the names a using-declaration
    at namespace scope brings in (it stays in force in the sources after it):
    (name, its named namespace, what it stands for), where a name of its own
    stands for itself, an imported name for the qualified name it imports and
    an alias for its declaration as written."""
    names = set()
    for name, kind, scope, file_scope, pattern in file_tags:
        if name.startswith("__anon") or name in FRAMEWORK_NAMES:
            continue
        at_namespace = scope == "" or scope.startswith("namespace:")
        if kind == "N":
            if at_namespace:
                names.add((name, namespace_of(scope), imported(scope, pattern, known)))
        elif in_anonymous(scope) and kind == "t":
            # An alias may be declared again for the same type.
            names.add((name, namespace_of(scope), "alias " + " ".join(pattern.split())))
        elif in_anonymous(scope):
            names.add((name, namespace_of(scope), path))
        elif file_scope and kind in ("f", "v", "p") and at_namespace and "__anon" not in scope:
            names.add((name, namespace_of(scope), path))
    return names


def meet(a, b):
    """Whether a name in namespace a and one in namespace b can meet: the same
    namespace, or one inside the other (the inner one's lookup reaches out)."""
    n = min(len(a), len(b))
    return a[:n] == b[:n]


def leaked_macros(path):
    """The macros a source defines and does not #undef after."""
    defined = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = re.match(r"\s*#\s*(define|undef)\s+(\w+)", line)
            if m and m.group(1) == "define":
                defined[m.group(2)] = True
            elif m:
                defined.pop(m.group(2), None)
    return set(defined)


def header_names(roots):
    """The names declared at namespace scope in the headers under roots, with
    the namespaces that declare them, and the same names qualified."""
    names = {}
    qualified = set()
    headers = []
    for root in roots:
        headers += glob.glob(os.path.join(root, "**", "*.h"), recursive=True)
    for file_tags in tags(headers).values():
        for name, kind, scope, _, _ in file_tags:
            if kind == "N":
                continue
            if not name.startswith("__anon") and "__anon" not in scope and \
                    (scope == "" or scope.startswith("namespace:")):
                names.setdefault(name, set()).add(namespace_of(scope))
                qualified.add("::".join(filter(None, [scope.partition(":")[2], name])))
    return names, qualified


def check(argv, suggest):
    """One group of the command line: the sources that cannot be batched."""
    extra = []
    while argv[:1] == ["--headers"] and len(argv) > 1:
        extra.append(argv[1])
        argv = argv[2:]
    if "--" in argv:
        split = argv.index("--")
        head, skipped = argv[:split], set(argv[split + 1:])
    else:
        head, skipped = argv, set()
    if len(head) < 2:
        return None
    src, libs = head[0], head[1:]
    shared, known = header_names([src] + extra)
    bad = []
    for lib in libs:
        taken = {}  # name: [(namespace, what it stands for)]
        paths = sorted(glob.glob(os.path.join(src, lib, "**", "*.cpp"), recursive=True))
        if not suggest:
            paths = [p for p in paths if os.path.relpath(p, src) not in skipped]
        source_tags = tags(paths)
        for path in paths:
            rel = os.path.relpath(path, src)
            names = local_names(source_tags[path], rel, known)
            clash = sorted({n for n, ns, what in names if what == rel
                            for other_ns in shared.get(n, ()) if meet(ns, other_ns)} |
                           {n for n, ns, what in names
                            for other_ns, other in taken.get(n, [])
                            if other != what and meet(ns, other_ns)})
            macros = sorted(leaked_macros(path))
            if clash or macros:
                what = [f"shares {', '.join(clash)}"] if clash else []
                what += [f"leaves defined {', '.join(macros)}"] if macros else []
                bad.append((path, rel, " and ".join(what)))
            else:
                for n, ns, what in names:
                    taken.setdefault(n, []).append((ns, what))
    return bad


def main(argv):
    suggest = argv[:1] == ["--suggest"]
    if suggest:
        argv = argv[1:]
    groups = [[]]
    for a in argv:
        if a == "--next":
            groups.append([])
        else:
            groups[-1].append(a)
    if not shutil.which("ctags"):
        print("Universal Ctags (Debian: universal-ctags) is not installed: not checked")
        return 77
    bad = []
    for group in groups:
        found = check(group, suggest)
        if found is None:
            print(__doc__, file=sys.stderr)
            return 2
        bad += found
    for path, rel, what in bad:
        print(rel if suggest else f"{path}: batched, and {what}")
    if not suggest and bad:
        print("Add these sources to ZUV_UNITY_SKIP in src/CMakeLists.txt (or "
              "ZUV_TEST_UNITY_SKIP in tests/CMakeLists.txt), or rename the names.")
    return 1 if bad and not suggest else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
