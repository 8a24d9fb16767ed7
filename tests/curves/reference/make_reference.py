#!/usr/bin/python3
"""Reference response curves for the curve-engine tests.

Every section is designed the textbook way, independently of the C++ engine: an analogue
prototype normalised to its corner frequency (peak and shelving filters, second-order pass and
all-pass filters, Butterworth and Bessel low-pass polynomials, the low-pass to high-pass
transform), mapped to 96 kHz by the bilinear transform with the corner prewarped
(K = tan(pi f / 96000)), and evaluated with SciPy on the 4096-point grid f_i = 48000^(i/4096).
Magnitudes are in dB; phases in units of 10 degrees, folded and wrapped by the editor's rules.

Writes <out>/cases.txt (one case a line) and <out>/<case>.csv (its curves, one grid point a
row). With --bench it also times SciPy's sosfreqz doing the benchmarked work on the same grid.

    /usr/bin/python3 tests/curves/reference/make_reference.py [--out tests/data/curves] [--bench]
"""

import argparse
import math
import pathlib
import time

import numpy as np
from scipy import signal

POINTS = 4096
NYQUIST = 48000.0
GRID_F = NYQUIST ** (np.arange(POINTS) / POINTS)
GRID_W = np.pi * GRID_F / NYQUIST
ANGLE_F = GRID_W * NYQUIST / np.pi  # the all-pass fold compares this with the section frequency
UNITS_PER_RADIAN = 18.0 / np.pi       # phase unit: 10 degrees
HALF_TURN = 18.0

FREQ_STEP = 1.023373891996775        # 2^(1/30) as the editor holds it
Q_TABLE = [0.40, 0.42, 0.45, 0.47, 0.50, 0.53, 0.56, 0.59, 0.63, 0.67,
           0.71, 0.75, 0.79, 0.84, 0.89, 0.94, 1.0, 1.06, 1.12, 1.19,
           1.26, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0, 2.1,
           2.2, 2.4, 2.5, 2.7, 2.8, 3.0, 3.2, 3.4, 3.6, 3.8,
           4.0, 4.2, 4.5, 4.8, 5.0, 5.3, 5.7, 6.0, 6.3, 6.7,
           7.1, 7.6, 8.0, 8.5, 9.0, 9.5, 10.1, 10.7, 11.3, 12.0,
           12.7, 13.5, 14.0, 15.0, 16.0, 17.0, 18.0, 19.0, 20.0, 21.0,
           23.0, 24.0, 25.0, 27.0, 29.0, 30.0, 32.0, 34.0, 36.0, 38.0,
           40.0, 43.0, 45.0, 48.0, 51.0, 54.0, 57.0, 60.0, 64.0, 68.0,
           72.0, 76.0, 81.0, 85.0, 91.0, 96.0, 102.0, 108.0, 114.0, 121.0, 128.0]
GEQ_CENTRES = [20, 25, 31.5, 40, 50, 63, 80, 100, 125, 160, 200, 250, 315, 400, 500, 630,
               800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000, 12500,
               16000, 20000]
GEQ_Q = 8.65


def f32(x):
    return float(np.float32(x))


def index_to_freq(index):
    return 1000.0 * FREQ_STEP ** (index - 170)


# ---- analogue prototypes, s normalised to the corner frequency, descending powers ----

def gain_factor(gain_db):
    return 10.0 ** (abs(gain_db) / 20.0)


def prototype(kind, gain=0.0, q=1.0, c1=0.0, c2=0.0):
    """(numerator, denominator) of H(s)."""
    v = gain_factor(gain)
    sv = math.sqrt(v)
    lowpass2 = ([1.0], [1.0, 1.0 / q, 1.0])
    if kind == "peak":
        boost, flat = [1.0, v / q, 1.0], [1.0, 1.0 / q, 1.0]
        return (boost, flat) if gain >= 0 else (flat, boost)
    if kind == "lowshelf":
        shelf, flat = [1.0, sv / q, v], [1.0, 1.0 / q, 1.0]
        return (shelf, flat) if gain >= 0 else (flat, shelf)
    if kind == "highshelf":
        shelf, flat = [v, sv / q, 1.0], [1.0, 1.0 / q, 1.0]
        return (shelf, flat) if gain >= 0 else (flat, shelf)
    if kind == "lowpass2":
        return lowpass2
    if kind == "highpass2":
        return signal.lp2hp(*lowpass2, wo=1.0)
    if kind == "allpass2":
        return [1.0, -1.0 / q, 1.0], [1.0, 1.0 / q, 1.0]
    if kind == "allpass1":
        return [-1.0, 1.0], [1.0, 1.0]
    if kind == "lowpass1":
        return [1.0], [1.0, 1.0]
    if kind == "highpass1":
        return signal.lp2hp([1.0], [1.0, 1.0], wo=1.0)
    if kind == "flat":
        return [1.0], [1.0]
    # Crossover factors: 1 / (1 + c1 s), 1 / (s^2 + c1 s + 1), 1 / (c2 s^2 + c1 s + 1) and their
    # high-pass forms by s -> 1/s.
    if kind in ("lp_first", "hp_first"):
        lp = ([1.0], [c1, 1.0])
    elif kind in ("lp_butter", "hp_butter"):
        lp = ([1.0], [1.0, c1, 1.0])
    elif kind in ("lp_bessel", "hp_bessel"):
        lp = ([1.0], [c2, c1, 1.0])
    else:
        raise ValueError(kind)
    return lp if kind.startswith("lp") else signal.lp2hp(*lp, wo=1.0)


# Section type numbers of the editor, and how each folds the arctangent into its phase range.
SECTION_KIND = {1: "peak", 2: "lowshelf", 3: "highshelf", 4: "highpass2", 5: "lowpass2",
                7: "allpass1", 8: "lowpass1", 9: "highpass1", 10: "flat", 11: "lp_first",
                12: "lp_butter", 13: "lp_bessel", 14: "hp_first", 15: "hp_butter",
                16: "hp_bessel", 17: "allpass2"}
PEQ_SECTION_TYPE = [1, 2, 3, 8, 5, 9, 4, 7, 17]


def fold(kind, gain):
    if kind in ("highpass2", "highpass1", "hp_butter", "hp_bessel"):
        return "raise"
    if kind in ("lowpass2", "allpass1", "lowpass1", "lp_butter", "lp_bessel"):
        return "lower"
    if kind == "allpass2":
        return "allpass2"
    if kind == "lowshelf":
        return "lower" if gain > 0 else "raise" if gain < 0 else None
    if kind == "highshelf":
        return "raise" if gain > 0 else "lower" if gain < 0 else None
    return None


def digital(kind, gain, freq, q, c1=0.0, c2=0.0):
    """Bilinear transform with the corner prewarped: s = (1/K)(1 - 1/z)/(1 + 1/z)."""
    k = math.tan(math.pi * freq / 96000.0)
    num, den = prototype(kind, gain, q, c1, c2)
    return signal.bilinear(num, den, fs=1.0 / (2.0 * k))


def section_response(section_type, gain, freq, q, c1=0.0, c2=0.0):
    """(magnitude dB, phase units) of one filter section."""
    kind = SECTION_KIND[section_type]
    b, a = digital(kind, gain, freq, q, c1, c2)
    _, h = signal.freqz(b, a, worN=GRID_W)
    magnitude = 20.0 * np.log10(np.abs(h))
    # The one-argument arctangent: the phase reduced into -9..9 units.
    with np.errstate(divide="ignore", invalid="ignore"):
        phase = np.arctan(h.imag / h.real) * UNITS_PER_RADIAN
    rule = fold(kind, gain)
    if rule == "raise":
        phase = np.where(phase < 0, phase + HALF_TURN, phase)
    elif rule == "lower":
        phase = np.where(phase > 0, phase - HALF_TURN, phase)
    elif rule == "allpass2":
        phase = np.where(phase > 0, phase - HALF_TURN, phase)
        phase = np.where(ANGLE_F > freq, phase + HALF_TURN, phase)
    return magnitude, phase


def wrap_total(phase):
    """Two corrections at most: totals beyond +-90 units stay outside +-18."""
    out = phase.copy()
    for _ in range(2):
        out = np.where(out > HALF_TURN, out - 2 * HALF_TURN, out)
        out = np.where(out < -HALF_TURN, out + 2 * HALF_TURN, out)
    return out


# ---- crossover prototypes ----

def butterworth_factors(order):
    """(first-order factor present, second-order coefficients a of s^2 + a s + 1)."""
    a = sorted(2.0 * math.sin((2 * k - 1) * math.pi / (2 * order)) for k in range(1, order // 2 + 1))
    return order % 2 == 1, [round(x, 4) for x in a]


def bessel_factors(order):
    """Bessel low-pass normalised to -3 dB at the corner, as 1 + a0 s and 1 + a s + b s^2."""
    _, poles, _ = signal.bessel(order, 1.0, "low", analog=True, norm="mag", output="zpk")
    first = [round(-1.0 / p.real, 4) for p in poles if abs(p.imag) < 1e-12]
    second = sorted(((round(-2.0 * p.real / abs(p) ** 2, 4), round(1.0 / abs(p) ** 2, 4))
                     for p in poles if p.imag > 1e-12), reverse=True)
    if order == 8:
        # The editor's table holds 0.3126 for b of the first quadratic factor of order 8,
        # where the textbook value is 0.3162; the curves follow the editor's table.
        assert second[0][1] == 0.3162
        second[0] = (second[0][0], 0.3126)
    return (first[0] if first else 0.0), second


# Slope code 0..20: (family, order); LINK/R is the Butterworth filter of half the order, twice.
SLOPES = [("off", 0), ("butter", 1), ("bessel", 1), ("butter", 2), ("bessel", 2), ("linkr", 2),
          ("butter", 3), ("bessel", 3), ("butter", 4), ("bessel", 4), ("linkr", 4),
          ("butter", 5), ("bessel", 5), ("butter", 6), ("bessel", 6), ("linkr", 6),
          ("butter", 7), ("bessel", 7), ("butter", 8), ("bessel", 8), ("linkr", 8)]


def crossover_factors(slope, high):
    """The factors (kind, c1, c2) of a slope, each a section of its own."""
    side = "hp_" if high else "lp_"
    family, order = SLOPES[slope]
    if family == "off":
        return []
    if family == "butter" or family == "linkr":
        n = order if family == "butter" else order // 2
        if n == 1:
            factors = [(side + "first", 1.0, 0.0)]
        else:
            odd, coefficients = butterworth_factors(n)
            factors = ([(side + "first", 1.0, 0.0)] if odd else []) + \
                      [(side + "butter", f32(a), 0.0) for a in coefficients]
        return factors if family == "butter" else factors + factors
    a0, pairs = bessel_factors(order)
    return ([(side + "first", f32(a0), 0.0)] if a0 else []) + \
           [(side + "bessel", f32(a), f32(b)) for a, b in pairs]


def crossover_response(slope, high, freq):
    magnitude = np.zeros(POINTS)
    phase = np.zeros(POINTS)
    for kind, c1, c2 in crossover_factors(slope, high):
        type_number = next(t for t, k in SECTION_KIND.items() if k == kind)
        m, p = section_response(type_number, 0.0, freq, 0.05, c1, c2)
        magnitude += m
        phase += p  # no wrap inside a crossover
    return magnitude, phase


# ---- cases ----

SECTION_CASES = [
    # name, gain dB, Hz, Q, section type
    ("peak_boost_1k", 6.0, 1000.0, 1.4, 1),
    ("peak_cut_1k", -6.0, 1000.0, 1.4, 1),
    ("peak_boost_narrow_low", 12.0, 25.0, 128.0, 1),
    ("peak_cut_wide_high", -12.0, 15000.0, 0.4, 1),
    ("peak_zero", 0.0, 2000.0, 2.0, 1),
    ("lowshelf_boost", 9.0, 200.0, 0.71, 2),
    ("lowshelf_cut", -9.0, 200.0, 0.71, 2),
    ("lowshelf_boost_steep", 6.0, 100.0, 3.0, 2),
    ("highshelf_boost", 9.0, 5000.0, 0.71, 3),
    ("highshelf_cut", -9.0, 5000.0, 0.71, 3),
    ("highshelf_cut_steep", -4.5, 8000.0, 2.0, 3),
    ("highpass2_q071", 0.0, 100.0, 0.71, 4),
    ("highpass2_q5", 0.0, 300.0, 5.0, 4),
    ("lowpass2_q071", 0.0, 10000.0, 0.71, 5),
    ("lowpass2_q04", 0.0, 60.0, 0.4, 5),
    ("allpass1", 0.0, 1000.0, 1.0, 7),
    ("lowpass1", 0.0, 500.0, 1.0, 8),
    ("highpass1", 0.0, 2000.0, 1.0, 9),
    ("flat", 0.0, 1000.0, 0.05, 10),
    ("allpass2_q071", 0.0, 1000.0, 0.71, 17),
    ("allpass2_q10", 0.0, 3000.0, 10.0, 17),
]

GEQ_CODES = [120, 240, 0, 130, 110, 180, 60, 120, 125, 115, 200, 40, 150, 90, 120, 235,
             5, 121, 119, 170, 70, 140, 100, 120, 220, 20, 160, 80, 120, 190, 50]

# Channel cases: (name, high-pass (index, slope), low-pass (index, slope), bands as
# (frequency index, gain code, Q index, band type 0..8, bypass)).
CHANNEL_CASES = [
    ("channel_out_48", (40, 18), (270, 20), [
        (30, 180, 10, 0, 0), (60, 60, 16, 1, 0), (250, 170, 10, 2, 0), (280, 120, 20, 3, 0),
        (120, 120, 10, 4, 0), (50, 120, 12, 5, 0), (45, 120, 35, 6, 0), (170, 120, 16, 7, 0),
        (200, 120, 50, 8, 0)]),
    ("channel_out_mixed", (90, 19), (200, 12), [
        (100, 30, 60, 0, 0), (150, 200, 5, 0, 1), (80, 90, 28, 1, 0), (230, 40, 14, 2, 0),
        (260, 120, 3, 4, 1), (70, 120, 90, 6, 0), (175, 120, 25, 8, 0), (140, 235, 100, 0, 0),
        (10, 0, 0, 2, 0)]),
]


def crossover_indexes(slope):
    """High-pass and low-pass frequency indexes of a slope case, spread over the range."""
    return 20 + 7 * slope, 290 - 9 * slope


def channel_total(high, low, bands):
    magnitude = np.zeros(POINTS)
    phase = np.zeros(POINTS)
    for index, code, q_index, band_type, bypass in bands:
        freq = index_to_freq(index)
        q = Q_TABLE[q_index]
        if bypass:
            continue  # a bypassed band is flat
        m, p = section_response(PEQ_SECTION_TYPE[band_type], (code - 120) * 0.1, freq, q)
        magnitude += m
        phase += p
    for is_high, (index, slope) in ((True, high), (False, low)):
        m, p = crossover_response(slope, is_high, f32(index_to_freq(index)))
        magnitude += m
        phase += p
    return magnitude, wrap_total(phase)


def geq_total(codes):
    magnitude = np.zeros(POINTS)
    phase = np.zeros(POINTS)
    for centre, code in zip(GEQ_CENTRES, codes):
        m, p = section_response(1, (code - 120) * 0.1, float(centre), GEQ_Q)
        magnitude += m
        phase += p
    return magnitude, wrap_total(phase)


def number(v):
    text = f"{v:.5f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def write_curves(path, columns, names):
    with open(path, "w") as out:
        out.write(",".join(names) + "\n")
        for row in zip(*columns):
            out.write(",".join(number(v) for v in row) + "\n")


def generate(out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    manifest = ["# Reference cases of the curve engine, written by tests/curves/reference/make_reference.py.",
                "# section <name> <gain dB> <Hz> <Q> <section type>",
                "# crossover <name> <slope> <high-pass frequency index> <low-pass frequency index>",
                "# geq <name> <31 BandGainCodes>",
                "# channel <name> <hp index> <hp slope> <lp index> <lp slope> then 9 bands of"
                " <frequency index> <gain code> <Q index> <type> <bypass>"]
    for name, gain, freq, q, section_type in SECTION_CASES:
        m, p = section_response(section_type, gain, freq, q)
        write_curves(out_dir / f"{name}.csv", [m, p], ["mag", "phase"])
        manifest.append(f"section {name} {gain!r} {freq!r} {q!r} {section_type}")
    for slope in range(len(SLOPES)):
        hp_index, lp_index = crossover_indexes(slope)
        name = f"crossover_slope_{slope:02d}"
        hm, hph = crossover_response(slope, True, f32(index_to_freq(hp_index)))
        lm, lph = crossover_response(slope, False, f32(index_to_freq(lp_index)))
        write_curves(out_dir / f"{name}.csv", [hm, hph, lm, lph], ["hp_mag", "hp_phase", "lp_mag", "lp_phase"])
        manifest.append(f"crossover {name} {slope} {hp_index} {lp_index}")
    m, p = geq_total(GEQ_CODES)
    write_curves(out_dir / "geq_mixed.csv", [m, p], ["mag", "phase"])
    manifest.append("geq geq_mixed " + " ".join(str(c) for c in GEQ_CODES))
    for name, high, low, bands in CHANNEL_CASES:
        m, p = channel_total(high, low, bands)
        write_curves(out_dir / f"{name}.csv", [m, p], ["mag", "phase"])
        fields = [high[0], high[1], low[0], low[1]] + [v for band in bands for v in band]
        manifest.append(f"channel {name} " + " ".join(str(v) for v in fields))
    (out_dir / "cases.txt").write_text("\n".join(manifest) + "\n")


# ---- timing of the benchmarked work with sosfreqz ----

def channel_sections(high, low, bands):
    """Second-order sections of every filter of a channel, one array per curve it feeds."""
    bands_sos = []
    for index, code, q_index, band_type, _ in bands:
        kind = SECTION_KIND[PEQ_SECTION_TYPE[band_type]]
        b, a = digital(kind, (code - 120) * 0.1, index_to_freq(index), Q_TABLE[q_index])
        bands_sos.append(signal.tf2sos(b, a))
    crossovers = []
    for is_high, (index, slope) in ((True, high), (False, low)):
        freq = f32(index_to_freq(index))
        parts = []
        for kind, c1, c2 in crossover_factors(slope, is_high):
            b, a = digital(kind, 0.0, freq, 0.05, c1, c2)
            parts.append(signal.tf2sos(b, a))
        crossovers.append(parts)
    return bands_sos, crossovers


def response_db(sos):
    _, h = signal.sosfreqz(sos, worN=GRID_W)
    return 20.0 * np.log10(np.abs(h))


def best_of(work, repeat):
    best = math.inf
    for _ in range(repeat):
        start = time.perf_counter()
        work()
        best = min(best, time.perf_counter() - start)
    return best


def bench():
    name, high, low, bands = CHANNEL_CASES[0]
    bands_sos, crossovers = channel_sections(high, low, bands)
    band_curves = [response_db(s) for s in bands_sos]
    crossover_curves = [sum(response_db(s) for s in parts) for parts in crossovers]

    def one_band():
        band_curves[4] = response_db(bands_sos[4])
        total = np.zeros(POINTS)
        for curve in band_curves + crossover_curves:
            total += curve
        return total

    def full_channel():
        curves = [response_db(s) for s in bands_sos]
        curves += [sum(response_db(s) for s in parts) for parts in crossovers]
        total = np.zeros(POINTS)
        for curve in curves:
            total += curve
        return total

    geq_sos = [signal.tf2sos(*digital("peak", (c - 120) * 0.1, float(f), GEQ_Q))
               for f, c in zip(GEQ_CENTRES, GEQ_CODES)]

    def all_models():
        totals = [full_channel() for _ in range(9)]
        for _ in range(3):
            total = np.zeros(POINTS)
            for s in geq_sos:
                total += response_db(s)
            totals.append(total)
        return totals

    print("SciPy sosfreqz on the 4096-point grid (coefficients precomputed, best of runs):")
    print(f"  one band changed + new total (9 bands, 48 dB/oct crossovers): {best_of(one_band, 200) * 1e6:9.1f} us")
    print(f"  full channel (9 bands + 2 x 4 crossover sections + total):    {best_of(full_channel, 50) * 1e6:9.1f} us")
    print(f"  all 14 curve models (9 such channels + 3 x 31 graphic-EQ):   {best_of(all_models, 10) * 1e3:9.2f} ms")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = pathlib.Path(__file__).resolve().parent
    parser.add_argument("--out", type=pathlib.Path, default=here.parent.parent / "data" / "curves")
    parser.add_argument("--bench", action="store_true", help="time sosfreqz doing the benchmarked work")
    args = parser.parse_args()
    generate(args.out)
    print(f"wrote {args.out}")
    if args.bench:
        bench()


if __name__ == "__main__":
    main()
