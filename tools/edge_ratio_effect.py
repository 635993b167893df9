#!/usr/bin/env python3
"""What the edge-ratio option changes on the bundled samples.

Writes the samples twice with the project's writer (zuv-make-samples), once
as bundled (「λに最も近い係数表を採用」) and once with the coefficients
interpolated between the tables (--lambda-interpolated), calculates both with
zuv-calc and compares the plate moments of the member-force report K3.pdt,
plate by plate: for each plate (its block of K3.pdt) the largest |MX| and
|MY| of its coefficient tables. Prints one line per sample, plate kind and
edge ratio λ with the table the nearest-table option took and the range of
(nearest / interpolated − 1) over the plates and moment directions of that λ.

With --sweep it measures the worst the option can do rather than what it
does on the samples: the breakwater caisson of the samples is written with
its rooms 1.80 to 9.00 m long along the face line (every 0.02 m,
zuv-make-samples --room-length), which carries the edge ratio λ of its
bottom-slab plates from 2.09 down to 0.46 across the tables' ratios 0.5 to
2.0, and one line per plate kind
and pair of tables around λ gives the most negative and the most positive
(nearest / interpolated − 1) met, each with its λ.

usage: tools/edge_ratio_effect.py BUILD_BIN_DIR [--sweep]
  BUILD_BIN_DIR holds zuv-make-samples and zuv-calc (build/bin).
"""
import collections
import os
import subprocess
import sys
import tempfile


# The heading block of a plate: one coefficient table (M帳票1) or two
# interpolated (M帳票3); fields 00 the plate kind, 05 λ, 06 and 07 the
# tables' ratios.
PLATE_BLOCKS = ("M帳票1.pfm", "M帳票3.pfm")


def plates(k3):
    """The plates of a K3.pdt in order: (kind, λ, λ1, λ2, max|MX|, max|MY|)."""
    out = []
    block = None
    cur = None
    with open(k3, encoding="cp932") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if line.startswith("$"):
                block = line.split()[1] if len(line.split()) > 1 else ""
                if block in PLATE_BLOCKS:
                    cur = {"mx": 0.0, "my": 0.0}
                    out.append(cur)
                continue
            if cur is None or len(line) < 4:
                continue
            field, value = line[:2], line[4:].strip()
            if block in PLATE_BLOCKS:
                if field == "00":
                    cur["kind"] = value
                elif field in ("05", "06", "07"):
                    cur[field] = value
            elif block == "M表B.pfm" and field in ("03", "05"):
                key = "mx" if field == "03" else "my"
                cur[key] = max(cur[key], abs(float(value)))
    return out


def run(cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def deviations(near, interp):
    """(kind, λ, lower table, upper table, nearest table, %) of every plate
    and moment direction whose λ lies between two tables."""
    for a, b in zip(near, interp):
        if a["06"] == a["07"] == a["05"] or b["06"] == b["07"]:
            continue  # λ is a table ratio or beyond the last: both take that table
        for key in ("mx", "my"):
            if b[key] < 0.5:
                continue  # too small a moment to compare
            yield (a["kind"], a["05"], b["06"], b["07"], a["06"],
                   100.0 * (a[key] / b[key] - 1.0))


def calculate(binary, zuv, out):
    """The plates of K3.pdt of the data file `zuv` calculated into `out`."""
    # Exit status 6 (a check not met) or 4 (bars not placed) still writes
    # the member forces.
    status = subprocess.run([os.path.join(binary, "zuv-calc"), "--out", out, zuv],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
    k3 = os.path.join(out, "K3.pdt")
    if not os.path.exists(k3):
        raise SystemExit(f"{zuv}: zuv-calc ended with status {status} before K3.pdt")
    return plates(k3)


def sweep(binary):
    worst = collections.OrderedDict()
    with tempfile.TemporaryDirectory() as work:
        for step in range(180, 901, 2):
            length = f"{step / 100:.2f}"
            found = {}
            for option, extra in (("nearest", []), ("interpolated", ["--lambda-interpolated"])):
                folder = os.path.join(work, option + length)
                run([os.path.join(binary, "zuv-make-samples"), folder, "--room-length", length]
                    + extra)
                found[option] = calculate(binary, os.path.join(folder, "breakwater.zuv"),
                                          os.path.join(folder, "out"))
            if len(found["nearest"]) != len(found["interpolated"]):
                print(f"rooms of {length} m: the reports differ in their plates", file=sys.stderr)
                return 1
            for kind, lam, low, high, table, ratio in deviations(found["nearest"],
                                                                  found["interpolated"]):
                w = worst.setdefault((kind, low, high), {})
                if "min" not in w or ratio < w["min"][0]:
                    w["min"] = (ratio, lam, table)
                if "max" not in w or ratio > w["max"][0]:
                    w["max"] = (ratio, lam, table)
    print("plate	tables	most negative (λ, nearest table)	most positive (λ, nearest table)")
    for (kind, low, high), w in sorted(worst.items()):
        (r0, l0, t0), (r1, l1, t1) = w["min"], w["max"]
        print(f"{kind}	{low}–{high}	{r0:+.1f} % ({l0}, {t0})	{r1:+.1f} % ({l1}, {t1})")
    return 0


def main():
    if len(sys.argv) == 3 and sys.argv[2] == "--sweep":
        return sweep(sys.argv[1])
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        for option, extra in (("nearest", []), ("interpolated", ["--lambda-interpolated"])):
            run([os.path.join(binary, "zuv-make-samples"), os.path.join(work, option)] + extra)
        names = sorted(n[:-4] for n in os.listdir(os.path.join(work, "nearest"))
                       if n.endswith(".zuv"))
        print("sample\tplate\tλ\tnearest table\tnearest/interpolated-1 (%)")
        for name in names:
            found = {}
            for option in ("nearest", "interpolated"):
                found[option] = calculate(binary, os.path.join(work, option, name + ".zuv"),
                                          os.path.join(work, "out-" + option, name))
            near, interp = found["nearest"], found["interpolated"]
            if len(near) != len(interp):
                print(f"{name}: the reports differ in their plates", file=sys.stderr)
                return 1
            ranges = collections.OrderedDict()
            for kind, lam, _, _, table, ratio in deviations(near, interp):
                r = ranges.setdefault((kind, lam, table), [ratio, ratio])
                r[0], r[1] = min(r[0], ratio), max(r[1], ratio)
            for (kind, lam, table), (low, high) in ranges.items():
                print(f"{name}\t{kind}\t{lam}\t{table}\t{low:+.1f} … {high:+.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
