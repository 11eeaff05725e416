#!/usr/bin/python3
# Writes the expected values of the statistics tests (tests/data/estadistica/) with Debian 12's
# scipy 1.10, an implementation independent of ours. The tests read the files; they never run this.
import warnings
import numpy as np
from scipy import stats

from efecto import efecto

warnings.simplefilter("ignore")
rng = np.random.default_rng(20261222)
out = "tests/data/estadistica/"


def lista(v):
    return " ".join(repr(float(x)) for x in v)


casos = []
# Exact distribution: no ties, ties without zeros, the centre of the distribution, 50 pairs.
for n in (1, 2, 5, 9, 20, 50):
    a = rng.normal(size=n).round(6)
    casos.append((f"exacto_{n}", a, (a + rng.normal(0.3, 1, size=n)).round(6)))
casos.append(("exacto_empates", np.array([1.0, 2, 3, 4, 5, 6, 7]), np.array([1.5, 1.5, 3.5, 3.5, 4, 7, 8])))
casos.append(("exacto_centro", np.array([1.0, 2, 3]), np.array([2.0, 0, 6])))
# Normal approximation: with zeros, with ties, more than 50 pairs.
a = rng.integers(0, 6, size=30).astype(float)
casos.append(("ceros_empates", a, rng.integers(0, 6, size=30).astype(float)))
a = rng.normal(size=12).round(3)
b = a.copy(); b[:3] += 0.5; b[3:9] -= rng.normal(0.2, 0.5, size=6).round(3)
casos.append(("ceros_pocos", a, b))
for n in (51, 120):
    a = rng.normal(size=n).round(6)
    casos.append((f"normal_{n}", a, (a + rng.normal(0.1, 1, size=n)).round(6)))
a = rng.integers(0, 4, size=70).astype(float)
casos.append(("normal_empates", a, a + rng.integers(-2, 3, size=70)))
# Runs without solutions: equal values (two infinities) differ by 0, and every infinite difference
# shares the top rank, which a common finite stand-in gives scipy.
inf = np.inf
casos.append(("infinitos_exacto", np.array([1.0, 2, inf, 4, 5, 6, 7, 8]), np.array([2.0, 1, 3, 6, 9, 9.5, inf, 11])))
casos.append(("infinitos_empatados", np.array([1.0, inf, inf, 4, 5, 6, 7, 8, inf]),
              np.array([2.0, inf, 3, 6, 9, 9.5, 3, 11, 2])))


def diferencias(a, b):
    d = np.array([0.0 if x == y else x - y for x, y in zip(a, b)])
    return np.where(np.isinf(d), np.sign(d) * 1e300, d)


with open(out + "wilcoxon.csv", "w") as f:
    f.write("caso;a;b;estadistico;p\n")
    for nombre, a, b in casos:
        r = stats.wilcoxon(diferencias(a, b))
        f.write(f"{nombre};{lista(a)};{lista(b)};{float(r.statistic)!r};{float(r.pvalue)!r}\n")

friedman = []
for (n, k) in ((3, 3), (10, 4), (6, 8), (25, 5)):
    friedman.append((f"f_{n}x{k}", rng.normal(size=(n, k)).round(4)))
friedman.append(("empates", rng.integers(0, 3, size=(8, 4)).astype(float)))
friedman.append(("un_bloque", np.array([[0.3, 0.1, 0.2]])))
with open(out + "friedman.csv", "w") as f:
    f.write("caso;bloques;rangos_medios;estadistico;p;diferencia_critica\n")
    for nombre, d in friedman:
        r = stats.friedmanchisquare(*d.T)
        rangos = np.mean([stats.rankdata(b) for b in d], axis=0)
        n, k = d.shape
        q = stats.studentized_range.ppf(0.95, k, np.inf) / np.sqrt(2)
        dc = q * np.sqrt(k * (k + 1) / (6.0 * n))
        bloques = "|".join(lista(b) for b in d)
        f.write(f"{nombre};{bloques};{lista(rangos)};{float(r.statistic)!r};{float(r.pvalue)!r};{float(dc)!r}\n")

# Effect sizes by their definitions, over every pair: A12 = P(a better) + P(tie) / 2 and
# Cliff's delta = P(a better) - P(b better); magnitudes at 0.56, 0.64 and 0.71.
efectos = []
for n, m, desplazamiento in ((8, 8, 0.0), (10, 12, 0.4), (30, 30, 1.0), (5, 7, 3.0)):
    efectos.append((f"normal_{n}x{m}", rng.normal(size=n).round(3), rng.normal(desplazamiento, 1, size=m).round(3)))
efectos.append(("empates", rng.integers(0, 3, size=10).astype(float), rng.integers(0, 4, size=10).astype(float)))
efectos.append(("infinitos", np.array([1.0, inf, inf, 2]), np.array([inf, 3, 0.5, inf, 1])))
with open(out + "efecto.csv", "w") as f:
    f.write("caso;a;b;mayor_es_mejor;a12;delta;magnitud\n")
    for nombre, a, b in efectos:
        for mayor in (True, False):
            a12, delta, mag = efecto(a, b, mayor)
            f.write(f"{nombre};{lista(a)};{lista(b)};{int(mayor)};{a12!r};{delta!r};{mag}\n")
