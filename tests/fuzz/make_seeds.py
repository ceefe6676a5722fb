#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into tests/fuzz/corpora/TARGET.

The seeds are the shipped data files, the store's test fixture, the replay
corpus of tests/fuzz/corpus, and the fixture's records rewritten in the two
older record versions. Only files named seed-* are written or replaced;
the inputs the fuzzing added (named by their content) are left alone:

    python3 tests/fuzz/make_seeds.py
"""
import glob
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(HERE, "corpora")

# Field widths of a current-version record, in order.
WIDTHS = [1, 15, 19, 1, 1, 1, 2, 1, 1, 1, 2] + [1] * 16 + [19, 18, 18, 29, 29, 34, 29, 3, 5, 5,
                                                         4, 4] + [5] * 20
# The middle version: fields 1 to 15, then these, then 25 to 59.
MIDDLE = [16, 21, 22, 24, 17, 18, 19, 20]
# The oldest version: no letter, no garment type, and only these fields.
OLDEST = [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 21, 17, 18, 19] + list(range(28, 52)) + [
    53, 55, 56]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def fields(line):
    out, at = [], 0
    for w in WIDTHS:
        out.append(line[at:at + w])
        at += w + 1
    return out


def joined(fs):
    return " ".join(fs) + " \r\n"


def older(text):
    """The records of a current-version file in the middle and oldest versions."""
    lines = [l.rstrip("\r") for l in text.split("\n") if l.strip()]
    middle, oldest = [], []
    for l in lines:
        f = fields(l)
        m = ["1"] + f[1:15] + [f[n - 1] for n in MIDDLE] + f[24:]
        middle.append(joined(m))
        oldest.append(joined([f[n - 1] for n in OLDEST]))
    return "".join(middle), "".join(oldest)


def write(target, name, data):
    os.makedirs(os.path.join(OUT, target), exist_ok=True)
    with open(os.path.join(OUT, target, "seed-" + name), "wb") as f:
        f.write(data)


def main():
    fixture = read(os.path.join(ROOT, "tests/support/vns_patt.dat"))
    write("pattrecord", "shipped", read(os.path.join(ROOT, "data/vns_patt.dat")))
    write("pattrecord", "fixture", fixture)
    middle, oldest = older(fixture.decode("latin-1"))
    write("pattrecord", "middle", middle.encode("latin-1"))
    write("pattrecord", "oldest", oldest.encode("latin-1"))
    for path in sorted(glob.glob(os.path.join(HERE, "corpus", "*"))):
        name = os.path.basename(path)
        target = {"patt": "pattrecord", "shaw": "pattrecord", "ndl-": "needles",
                  "size": "sizetable"}[name[:4]]
        write(target, "corpus-" + name, read(path))

    write("defaults", "shipped", read(os.path.join(ROOT, "data/vns_dflt.dat")))
    write("defaults", "designers", b"RESERVED            M M BO M F I M 001 1 22 333 \n"
          b"ANNA               H H KS C L M G 001 1 22 333 \n"
          b"~BLANK FIRST       M H BR A F I Y 001 1 22 333 \n")
    write("sizetable", "shipped", read(os.path.join(ROOT, "data/vns_size.dat")))
    write("needles", "shipped", read(os.path.join(ROOT, "data/vns_ndl.dat")))

    index = read(os.path.join(ROOT, "data/vns.ndx"))
    text = read(os.path.join(ROOT, "data/vns.hlp"))
    write("helpindex", "shipped", index + b"\0" + text)
    write("helpindex", "index-only", index)
    small = b"%three pages%\none\n.cp\ntwo\n.cp\nthree\n*END*\n%three%\nshort\n*END*\n"
    write("helpindex", "small", b"%three pages%\n14\n%three%\n50\n\0" + small)


if __name__ == "__main__":
    main()
