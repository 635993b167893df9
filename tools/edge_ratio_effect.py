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

usage: tools/edge_ratio_effect.py BUILD_BIN_DIR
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


def main():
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
                out = os.path.join(work, "out-" + option, name)
                # Exit status 6 (a check not met) still writes every report.
                subprocess.run([os.path.join(binary, "zuv-calc"), "--out", out,
                                os.path.join(work, option, name + ".zuv")],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                found[option] = plates(os.path.join(out, "K3.pdt"))
            near, interp = found["nearest"], found["interpolated"]
            if len(near) != len(interp):
                print(f"{name}: the reports differ in their plates", file=sys.stderr)
                return 1
            ranges = collections.OrderedDict()
            for a, b in zip(near, interp):
                if a["06"] == a["07"] == a["05"]:
                    continue  # λ is a table ratio: both options take that table
                for key in ("mx", "my"):
                    if b[key] < 0.5:
                        continue  # too small a moment to compare
                    ratio = 100.0 * (a[key] / b[key] - 1.0)
                    r = ranges.setdefault((a["kind"], a["05"], a["06"]), [ratio, ratio])
                    r[0], r[1] = min(r[0], ratio), max(r[1], ratio)
            for (kind, lam, table), (low, high) in ranges.items():
                print(f"{name}\t{kind}\t{lam}\t{table}\t{low:+.1f} … {high:+.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
