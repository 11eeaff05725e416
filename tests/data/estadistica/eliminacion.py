# Elimination step of a race, computed with scipy: Friedman's chi-square and p, and Conover's bound.
# The Student quantile comes from mpmath at 40 digits: scipy 1.10's t.ppf is off by about 1e-9.
# Run with Debian's python3 (python3-scipy, python3-mpmath): /usr/bin/python3 eliminacion.py > eliminacion.csv
import mpmath as mp
import numpy as np
from scipy import stats

mp.mp.dps = 40


def cuantil_t(q, nu):
    f = lambda x: 1 - mp.betainc(mp.mpf(nu) / 2, mp.mpf(1) / 2, 0, mp.mpf(nu) / (nu + x * x), regularized=True) / 2 - q
    return float(mp.findroot(f, stats.t.ppf(float(q), int(nu))))

rng = np.random.default_rng(32)
filas = []
def caso(nombre, bloques, alfa=0.05):
    b = np.array(bloques, dtype=float)
    n, k = b.shape
    chi, p = stats.friedmanchisquare(*[b[:, j] for j in range(k)])
    r = np.array([stats.rankdata(fila) for fila in b])
    R = r.sum(axis=0)
    A = (r ** 2).sum()
    gl = (n - 1) * (k - 1)
    t = cuantil_t(mp.mpf(1) - mp.mpf(alfa) / 2, gl)
    umbral = t * np.sqrt(2 * (n * A - (R ** 2).sum()) / gl)
    mejor = int(np.argmin(R))
    peores = [int(abs(R[j] - R[mejor]) > umbral) if p < alfa else 0 for j in range(k)]
    filas.append(";".join([nombre, "|".join(" ".join(repr(float(x)) for x in fila) for fila in b),
                           repr(alfa), repr(float(chi)), repr(float(p)), " ".join(repr(float(x)) for x in R),
                           repr(float(t)), repr(float(umbral)) if p < alfa else "nan", " ".join(map(str, peores))]))
for n, k, sep in [(5, 3, 1.0), (6, 4, 0.8), (10, 5, 0.5), (8, 8, 0.7), (20, 3, 0.3), (5, 10, 1.5)]:
    caso(f"r_{n}x{k}", np.round(rng.normal(size=(n, k)) + sep * np.arange(k), 4))
caso("sin_diferencias_5x4", np.round(rng.normal(size=(5, 4)), 4))
# Ties, as runs that found the same front give: whole values.
caso("empates_7x4", rng.integers(0, 3, size=(7, 4)) + np.array([0, 0, 1, 2]))
caso("alfa_0.1_6x3", np.round(rng.normal(size=(6, 3)) + 0.6 * np.arange(3), 4), alfa=0.1)
print("caso;bloques;alfa;estadistico;p;sumas;t;umbral;peores")
print("\n".join(filas))
