#!/usr/bin/env python3
"""The parsing and the report of tools/compare_design_loads.sh.

  compare_design_loads.py one DIR FILE
      compares what the two builds gave for one data file: DIR holds, for
      each side (before, after), the audit's output <side>.audit, the member
      design report <side>.K4.pdt (when the run wrote one) and the exit
      statuses <side>.audit.rc and <side>.calc.rc with the first line of each
      program's standard error; writes DIR/result.json.
  compare_design_loads.py summary DIR...
      prints the results of the folders, in order, and the summary line;
      exit status 0 when no room's design load is lower and no bar is
      lighter, 1 otherwise.

The audit (zuv-span-audit --all) prints a line for each face of each span of
each load combination:
  FILE: combination: span (L m), upward|downward design a ~ b kN/m2; ...
A face is matched by its combination, its span and its face; its design
load is lower after when either end value (a or b, magnitudes) fell by more
than 0.005 kN/m2. Rooms and footings are counted apart.

The member design report K4.pdt is read in code page 932 with CR LF. Its
cells are the blocks of the member design tables: G配筋終*.pfm (the
ultimate state), G配筋使.pfm (the crack width) and G配筋表*.pfm (the
compression stress) of the limit-state method (field 05 the bars, 06 the
pitch in cm, 07 the bar area, 02 the design moment), 配筋表.pfm of the
allowable-stress method (the same fields, 04 the design moment) and kﾌB.pfm,
its footing table (06 the bars, 07 the pitch, 08 the bar area, 04 the
design moment). A cell is named by the section ($M1), the location (the
last line of a N行.pfm block naming a "…鉄筋" or a "…フーチング", else the
section), the state
(the last such line naming "終局時" or "使用時") and its moment line and
point (field 00; a point alone continues the moment line above it, a face
上/下 the side above it). A cell is lighter when its bar area fell by more
than 0.005, heavier when it rose so.
"""
import json
import os
import re
import sys

TOLERANCE_LOAD = 0.005  # kN/m2: the audit prints two decimals
TOLERANCE_AREA = 0.005  # cm2: the report prints two decimals
TOLERANCE_MOMENT = 0.0005  # kN·m: the report prints up to three decimals

AUDIT_LINE = re.compile(
    r"^(?P<file>[^:]*): (?P<comb>.*): (?P<span>room \d+|seaward footing|landward footing) "
    r"\((?P<len>[-\d.]+) m\), (?P<face>upward|downward) design (?P<a>[-\d.]+) ~ (?P<b>[-\d.]+)(?: \([^)]*\))? kN/m2"
    r"(?P<rest>.*)$")
AUDIT_TOTAL = re.compile(r"^(\d+) faces of spans checked, (\d+) below the real loads")

# The member design tables: block name -> (bars, pitch, area, moment) fields.
FIELDS_LIMIT_STATE = ("05", "06", "07", "02")
FIELDS_ALLOWABLE = ("05", "06", "07", "04")
FIELDS_ALLOWABLE_FOOTING = ("06", "07", "08", "04")


def table_fields(block):
    if block.startswith("G配筋終") or block.startswith("G配筋表") or block == "G配筋使.pfm":
        return FIELDS_LIMIT_STATE
    if block == "配筋表.pfm":
        return FIELDS_ALLOWABLE
    if block == "kﾌB.pfm":
        return FIELDS_ALLOWABLE_FOOTING
    return None


def read_text(path):
    with open(path, "rb") as f:
        return f.read().decode("cp932").replace("\r\n", "\n").split("\n")


def unique_key(found, key):
    """`key`, or with " #2", " #3" … after it where `found` holds it already."""
    n, unique = 2, key
    while unique in found:
        unique = "%s #%d" % (key, n)
        n += 1
    return unique


def number(text):
    try:
        return float(text)
    except (TypeError, ValueError):
        return None


class CellNamer:
    """The moment line (or footing side) that a cell's field 00 continues."""

    POINT = re.compile(r"^(?P<line>.*?)\s*(?P<point>\d+)$")
    FACE = re.compile(r"^(?P<side>.*?)(?P<face>上側|下側|上|下)$")

    def __init__(self):
        self.line = ""

    def name(self, text):
        t = text.strip()
        m = self.POINT.match(t)
        if m:
            if m.group("line"):
                self.line = m.group("line")
            return (self.line + " " + m.group("point")).strip()
        m = self.FACE.match(t)
        if m:
            if m.group("side"):
                self.line = m.group("side")
            return self.line + m.group("face")
        self.line = t
        return t


def k4_cells(path):
    """The cells of the member design tables: {key: {bars, pitch, area, moment, ...}}."""
    cells = {}
    section = location = state = ""
    namer = CellNamer()
    block = None  # (name, fields) of the block being read
    values = {}

    def close():
        if block and block[1] and block[1][2] in values and "00" in values:
            bars, pitch, area, moment = block[1]
            cell = namer.name(values["00"])
            cells[unique_key(cells, " | ".join((section, location, state, cell)))] = {
                "location": location, "state": state, "cell": cell,
                "bars": values.get(bars, "").strip(), "pitch": values.get(pitch, "").strip(),
                "area": number(values.get(area)), "moment": number(values.get(moment)),
            }

    for line in read_text(path):
        if line.startswith("$"):
            close()
            values = {}
            head, _, rest = line.partition(" ")
            name = rest.strip().split(" ")[0] if rest.strip() else ""
            if head == "$M1":
                # A section without a location line (the footing of the
                # limit-state method) names its cells by the section.
                section, location, state = rest.strip(), rest.strip(), ""
                namer = CellNamer()
            block = (name, table_fields(name)) if head in ("$0", "$1") else None
            continue
        if len(line) < 3 or not line[:2].isdigit():
            continue
        field, text = line[:2], line[4:] if len(line) > 4 else ""
        if block and re.fullmatch(r"\d行\.pfm", block[0]):
            t = text.strip()
            if t.endswith("鉄筋") or t.endswith("フーチング"):
                location = t
                namer = CellNamer()
            elif "終局時" in t or "使用時" in t:
                state = t
                namer = CellNamer()
        values[field] = text
    close()
    return cells


def audit_faces(path):
    faces, total = {}, None
    if not os.path.exists(path):
        return faces, total
    for line in read_text_lossy(path):
        m = AUDIT_LINE.match(line)
        if m:
            key = "%s: %s %s" % (m.group("comb"), m.group("span"), m.group("face"))
            faces[unique_key(faces, key)] = {
                "comb": m.group("comb"), "span": m.group("span"), "length": m.group("len"),
                "face": m.group("face"), "a": float(m.group("a")), "b": float(m.group("b")),
                "rest": m.group("rest").lstrip("; "),
            }
            continue
        t = AUDIT_TOTAL.match(line)
        if t:
            total = [int(t.group(1)), int(t.group(2))]
    return faces, total


def status(folder, side, program):
    """The exit status of a program and what it said of a stop: the text of
    the last message box it printed (a line "! [title] head" and the lines
    of its text), else its last line on standard error."""
    rc = int(open(os.path.join(folder, "%s.%s.rc" % (side, program))).read().strip())
    lines = [l.rstrip() for l in read_text_lossy(os.path.join(folder, "%s.%s.err" % (side, program)))]
    said = ""
    boxes = [i for i, l in enumerate(lines) if l.startswith("! ")]
    if boxes:
        text = []
        for l in lines[boxes[-1]:]:
            if text and (l.startswith("zuv-calc:") or l.startswith("? ") or not l.strip()):
                break
            text.append(l[2:] if l.startswith("! ") else l.strip())
        said = " ".join(text)
    elif any(l.strip() for l in lines):
        said = [l for l in lines if l.strip()][-1].strip()
    return rc, said


def read_text_lossy(path):
    with open(path, "rb") as f:
        return f.read().decode("utf-8", "replace").split("\n")


def compare_faces(before, after):
    lower, unmatched = [], 0
    for key, b in before.items():
        a = after.get(key)
        if a is None:
            unmatched += 1
            continue
        drop = max(b["a"] - a["a"], b["b"] - a["b"])
        if drop > TOLERANCE_LOAD:
            lower.append({"key": key, "room": b["span"].startswith("room"), "before": b,
                          "after": a, "drop": drop})
    unmatched += sum(1 for key in after if key not in before)
    return lower, unmatched


def compare_cells(before, after):
    """The cells lighter and heavier after, the count of those on one side
    only, of those whose moment fell and the one whose moment fell the most
    (as a part of its moment before), and the count compared."""
    lighter, heavier, unmatched, fell, most = [], [], 0, 0, None
    for key, b in before.items():
        a = after.get(key)
        if a is None:
            unmatched += 1
            continue
        if b["moment"] is not None and a["moment"] is not None and \
                abs(a["moment"]) < abs(b["moment"]) - TOLERANCE_MOMENT:
            fell += 1
            part = 1 - abs(a["moment"]) / abs(b["moment"])
            if most is None or part > most["part"]:
                most = {"part": part, "before": b, "after": a}
        if b["area"] is None or a["area"] is None:
            continue
        change = {"before": b, "after": a}
        if a["area"] < b["area"] - TOLERANCE_AREA:
            lighter.append(change)
        elif a["area"] > b["area"] + TOLERANCE_AREA:
            heavier.append(change)
    unmatched += sum(1 for key in after if key not in before)
    return lighter, heavier, unmatched, fell, most, len(before)


def one(folder, data_file):
    result = {"file": data_file, "status": {}}
    for side in ("before", "after"):
        for program in ("audit", "calc"):
            result["status"]["%s.%s" % (side, program)] = status(folder, side, program)
    fb, tb = audit_faces(os.path.join(folder, "before.audit"))
    fa, ta = audit_faces(os.path.join(folder, "after.audit"))
    result["below"] = [tb[1] if tb else None, ta[1] if ta else None]
    result["faces"] = len(fb)
    result["lower"], result["faces_unmatched"] = compare_faces(fb, fa)
    kb, ka = (os.path.join(folder, s + ".K4.pdt") for s in ("before", "after"))
    if os.path.exists(kb) and os.path.exists(ka):
        lighter, heavier, unmatched, fell, most, n = compare_cells(k4_cells(kb), k4_cells(ka))
        result.update(lighter=lighter, heavier=heavier, cells_unmatched=unmatched,
                      moments_fell=fell, most_fell=most, cells=n)
    with open(os.path.join(folder, "result.json"), "w") as f:
        json.dump(result, f, ensure_ascii=False)


def cell_text(c):
    return "%s @%s (%s cm2), moment %s" % (c["bars"], c["pitch"], fmt(c["area"]), fmt(c["moment"], 3))


def fmt(v, decimals=2):
    return "-" if v is None else "%.*f" % (decimals, v)


def said_statuses(before, after):
    """The exit statuses of one program on both sides, with what it said
    where it stopped (once when both sides said the same)."""
    said = lambda s: "exit %d%s" % (s[0], (": " + s[1]) if s[0] not in (0, 1, 6) and s[1] else "")
    if before == after:
        return said(before) + " before and after"
    return "%s before, %s after" % (said(before), said(after))


def print_file(r, totals):
    name = os.path.basename(r["file"])
    s = r["status"]
    # zuv-calc writes the member design with exit status 0 (every check
    # satisfied) or 6 (a check not satisfied); the audit ends 0 or 1 (a face
    # below its real loads) when it calculated.
    calc_ok = all(s[k][0] in (0, 6) for k in ("before.calc", "after.calc"))
    audit_ok = all(s[k][0] in (0, 1) for k in ("before.audit", "after.audit"))
    if not (calc_ok and audit_ok):
        refused = any(s[k][0] == 3 for k in ("before.calc", "after.calc"))
        totals["refused" if refused else "failing"] += 1
        print("%s: %s; zuv-calc %s; zuv-span-audit %s" % (
            name, "refused" if refused else "failing",
            said_statuses(s["before.calc"], s["after.calc"]),
            said_statuses(s["before.audit"], s["after.audit"])))
    totals["files"] += 1
    totals["faces"] += r["faces"]
    for k in (0, 1):
        totals["below"][k] += r["below"][k] or 0
    for low in r["lower"]:
        totals["rooms_lower" if low["room"] else "footings_lower"] += 1
        if low["room"]:
            b, a = low["before"], low["after"]
            print("%s: %s: %s (%s m), %s design lower: %.2f ~ %.2f before, %.2f ~ %.2f after kN/m2; %s" % (
                name, b["comb"], b["span"], b["length"], b["face"], b["a"], b["b"], a["a"], a["b"], a["rest"]))
    totals["unmatched"] += r["faces_unmatched"] + r.get("cells_unmatched", 0)
    if "cells" not in r:
        return
    totals["cells"] += r["cells"]
    totals["moments_fell"] += r["moments_fell"]
    most = r["most_fell"]
    if most:
        b, a = most["before"], most["after"]
        print("%s: K4 moments smaller in %d cells, the most by %.2f %%: %s, %s, %s: %s before, %s after" % (
            name, r["moments_fell"], 100 * most["part"], b["location"], b["state"], b["cell"],
            fmt(b["moment"], 3), fmt(a["moment"], 3)))
    for kind, label in (("lighter", "lighter"), ("heavier", "heavier")):
        totals[kind] += len(r[kind])
        for c in r[kind]:
            b, a = c["before"], c["after"]
            print("%s: K4 %s: %s, %s, %s: %s before, %s after" % (
                name, label, b["location"], b["state"], b["cell"], cell_text(b), cell_text(a)))


def summary(folders):
    totals = dict(files=0, refused=0, failing=0, faces=0, rooms_lower=0, footings_lower=0,
                  cells=0, lighter=0, heavier=0, moments_fell=0, unmatched=0, below=[0, 0])
    for folder in folders:
        with open(os.path.join(folder, "result.json")) as f:
            print_file(json.load(f), totals)
    t = totals
    print("%d %s (%d refused, %d failing on a side); %d faces of spans compared: "
          "%d room faces and %d footing faces with a lower design load after; "
          "faces below the real loads: %d before, %d after; "
          "%d K4 cells compared: %d lighter, %d heavier, %d with a smaller moment%s" % (
              t["files"], "file" if t["files"] == 1 else "files", t["refused"], t["failing"],
              t["faces"], t["rooms_lower"],
              t["footings_lower"], t["below"][0], t["below"][1], t["cells"], t["lighter"],
              t["heavier"], t["moments_fell"],
              "; %d faces or cells on one side only" % t["unmatched"] if t["unmatched"] else ""))
    return 0 if t["rooms_lower"] == 0 and t["lighter"] == 0 else 1


def main(argv):
    if len(argv) == 4 and argv[1] == "one":
        one(argv[2], argv[3])
        return 0
    if len(argv) >= 2 and argv[1] == "summary":
        return summary(argv[2:])
    print(__doc__.split("\n\n")[0], file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
