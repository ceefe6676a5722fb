#!/usr/bin/env python3
"""Writes the fuzz replay corpus of tests/fuzz/corpus from the seeds.

The seeds are records of tests/support/vns_patt.dat (and one machine-knitted
pullover with a hand-knitted shawl collar, which reads the needle table), the
shipped needle table, and three rows of the shipped size table. Each case is
one seed with one change: a special value in one numeric field, a code
outside its table, a flipped byte, or a cut. The random choices are seeded,
so the corpus is the same every time it is made:

    python3 tests/fuzz/make_corpus.py

The replay (tests/unit/app/fuzz_test.cpp) runs every case.
"""
import os
import random
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(HERE, "corpus")

# Field widths of a current-version record, in order.
WIDTHS = [1, 15, 19, 1, 1, 1, 2, 1, 1, 1, 2] + [1] * 16 + [19, 18, 18, 29, 29, 34, 29, 3, 5, 5,
                                                         4, 4] + [5] * 20
NUMERIC = [11] + list(range(35, 60))  # field numbers from 1
CODES = [4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 17, 19, 21, 23, 24]
SPECIAL = ["nan", "inf", "-inf", "1e38", "-1e38", "0", "-0", "-39.5", "9999", "+-5", "0x10",
           "1e-40", "99.99", "-1", "", "."]


def fields(line):
    out, at = [], 0
    for w in WIDTHS:
        out.append(line[at:at + w])
        at += w + 1
    return out


def joined(fs):
    return " ".join(fs) + " \r\n"


def seeds():
    text = open(os.path.join(ROOT, "tests/support/vns_patt.dat"), newline="").read()
    lines = [l for l in text.split("\n") if l.strip()]
    reserved = lines[0].rstrip("\r") + "\n"
    records = {}
    for l in lines[1:]:
        f = fields(l.rstrip("\r"))
        records[f[1].strip()] = f
    chosen = {k: records[k] for k in ("Merel-Nov 91", "Full Cardigan", "Child Raglan")}
    # Machine body, hand ribbing, V-neck pullover with a shawl collar: its
    # collar is knitted on the needle two sizes above the ribbing needle.
    shawl = list(records["Merel-Nov 91"])
    shawl[3], shawl[13], shawl[20], shawl[22] = "M", "P", "V", "S"
    shawl[54], shawl[55] = "  8.0", "  3.0"  # front neck depth, collar length
    chosen["Machine Shawl"] = shawl
    for f in chosen.values():
        f[1] = "%-15s" % "FUZZ"
    return reserved, chosen


def write(name, text):
    with open(os.path.join(OUT, name), "w", newline="") as f:
        f.write(text)


def flip(rng, text):
    b = bytearray(text.encode("latin-1"))
    at = rng.randrange(len(b))
    b[at] ^= 1 << rng.randrange(8)
    return b.decode("latin-1")


def main():
    rng = random.Random(1991)
    shutil.rmtree(OUT, ignore_errors=True)
    os.makedirs(OUT)
    reserved, chosen = seeds()
    names = list(chosen)
    # Each pattern case is a whole pattern file: the reserved record and one
    # record named FUZZ.
    def patt(name, record):
        write(name, reserved + record)

    n = 0
    # A special value in every numeric field, twice over with different seeds.
    for rep in range(2):
        for i, field in enumerate(NUMERIC):
            seed = names[(i + rep) % len(names)]
            f = list(chosen[seed])
            f[field - 1] = SPECIAL[(i * 7 + rep * 5) % len(SPECIAL)].rjust(WIDTHS[field - 1])
            n += 1
            patt("patt-%03d-special-field%d.dat" % (n, field), joined(f))
    for i, field in enumerate(CODES):
        f = list(chosen[names[i % len(names)]])
        f[field - 1] = "Z".ljust(WIDTHS[field - 1])
        n += 1
        patt("patt-%03d-code-field%d.dat" % (n, field), joined(f))
    for i in range(20):
        n += 1
        patt("patt-%03d-flip.dat" % n, flip(rng, joined(chosen[names[i % len(names)]])))
    for i in range(6):
        line = joined(chosen[names[i % len(names)]])
        n += 1
        patt("patt-%03d-cut.dat" % n, line[:rng.randrange(1, len(line) - 3)])
    # The pattern the needle cases print: its collar reads the table.
    write("shawl.dat", reserved + joined(chosen["Machine Shawl"]))

    # The needle table: special values in every column of a row, flips, cuts.
    table = open(os.path.join(ROOT, "data/vns_ndl.dat"), newline="").read()
    rows = table.split("\n")
    for i in range(24):
        r = list(rows)
        at = i % 20 if i < 20 else rng.randrange(len(rows) - 1)
        cols = r[at].split()
        if cols:
            cols[i % 4] = SPECIAL[(i * 3) % len(SPECIAL)] or "x"
            r[at] = " ".join(cols)
        write("ndl-%02d-special.dat" % (i + 1), "\n".join(r))
    for i in range(10):
        write("ndl-%02d-flip.dat" % (25 + i), flip(rng, table))
    for i in range(4):
        write("ndl-%02d-cut.dat" % (35 + i), table[:rng.randrange(len(table))])

    # The size table: the rows of a woman's 36, a man's 42 and a child's 24.
    size = [l for l in open(os.path.join(ROOT, "data/vns_size.dat")).read().split("\n")
            if l.split()[1:3] in (["W", "36"], ["M", "42"], ["C", "24"])]
    for i in range(30):
        r = list(size)
        at = i % 3
        cols = r[at].split()
        cols[4 + (i % 14)] = SPECIAL[(i * 5) % len(SPECIAL)] or "x"
        r[at] = " ".join(cols)
        write("size-%02d-special.dat" % (i + 1), "\n".join(r) + "\n")
    for i in range(8):
        write("size-%02d-flip.dat" % (31 + i), flip(rng, "\n".join(size) + "\n"))


if __name__ == "__main__":
    main()
