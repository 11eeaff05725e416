#!/usr/bin/python3
# The statistics the analysis of this campaign must give, computed with Debian 12's scipy 1.10
# from salida/resultados.csv, into esperado/ (same columns as the analysis's files). Equal values
# tie (two infinities differ by 0) and an infinite difference has the top rank, as the analysis
# documents; the effect sizes are counted over every pair of values.
import csv
import math
import os
import warnings
from collections import OrderedDict

import sys

import numpy as np
from scipy import stats

sys.path.insert(0, "../../../scripts")
from efecto import efecto  # noqa: E402

warnings.simplefilter("ignore")
mayor = {"hv", "hv_ratio", "exactas", "soluciones"}
datos = OrderedDict()
mapas, confs, inds = [], [], []
with open("salida/resultados.csv") as f:
    for r in csv.DictReader(f):
        for lista, v in ((mapas, r["mapa"]), (confs, r["configuracion"]), (inds, r["indicador"])):
            if v not in lista:
                lista.append(v)
        datos.setdefault((r["mapa"], r["configuracion"], r["indicador"]), []).append((int(r["semilla"]), float(r["valor"])))


def holm(ps):
    orden = sorted((p, i) for i, p in enumerate(ps) if not math.isnan(p))
    m, maximo, r = len(orden), 0.0, list(ps)
    for j, (p, i) in enumerate(orden):
        maximo = max(maximo, min(1.0, (m - j) * p))
        r[i] = maximo
    return r


os.makedirs("esperado", exist_ok=True)
g = lambda v: repr(float(v)) if not math.isnan(v) else "nan"


def diferencias(x, y):
    d = np.array([0.0 if a == b else a - b for a, b in zip(x, y)])
    # Infinite differences share the top rank: a common finite stand-in keeps scipy's ranks.
    return np.where(np.isinf(d), np.sign(d) * 1e300, d)


with open("esperado/pruebas.csv", "w") as out:
    out.write("mapa,indicador,a,b,semillas,n,metodo,estadistico,p,p_holm,mediana_a,mediana_b,a12,delta_cliff,efecto,"
              "ganador,aviso\n")
    for m in mapas:
        for ind in inds:
            filas = []
            for i, a in enumerate(confs):
                for b in confs[i + 1:]:
                    va, vb = dict(datos[(m, a, ind)]), dict(datos[(m, b, ind)])
                    pares = [(va[s], vb[s]) for s, _ in datos[(m, a, ind)]
                             if s in vb and not math.isnan(va[s]) and not math.isnan(vb[s])]
                    x, y = [p[0] for p in pares], [p[1] for p in pares]
                    d = diferencias(x, y)
                    n = int(np.sum(d != 0))
                    metodo = "" if n == 0 else ("exacto" if len(d) <= 50 and n == len(d) else "normal")
                    try:
                        r = stats.wilcoxon(d)
                        w, p = float(r.statistic), float(r.pvalue)
                    except ValueError:
                        w, p = 0.0, math.nan
                    pos = sum(rk for rk, di in zip(stats.rankdata(np.abs(d[d != 0])), d[d != 0]) if di > 0)
                    neg = n * (n + 1) / 2 - pos
                    a12, delta, mag = efecto(x, y, ind in mayor)
                    filas.append([m, ind, a, b, len(x), n, metodo, w, p, np.median([v for _, v in datos[(m, a, ind)]]),
                                  np.median([v for _, v in datos[(m, b, ind)]]), pos, neg, a12, delta, mag])
            ajustados = holm([f[8] for f in filas])
            for f, ph in zip(filas, ajustados):
                ganador = ""
                if ph < 0.05:
                    ganador = f[2] if (f[11] > f[12]) == (ind in mayor) else f[3]
                aviso = "n<6" if f[5] < 6 else ""
                out.write(f"{f[0]},{f[1]},{f[2]},{f[3]},{f[4]},{f[5]},{f[6]},{g(f[7])},{g(f[8])},{g(ph)},{g(f[9])},"
                          f"{g(f[10])},{g(f[13])},{g(f[14])},{f[15]},{ganador},{aviso}\n")

with open("esperado/friedman.csv", "w") as out:
    out.write("indicador,configuracion,rango_medio,n,k,estadistico,p,diferencia_critica,mapas_fuera\n")
    for ind in inds:
        signo = -1 if ind in mayor else 1
        medianas = {m: [signo * np.median([v for _, v in datos[(m, c, ind)]]) for c in confs] for m in mapas}
        fuera = [m for m in mapas if any(math.isnan(v) for v in medianas[m])]
        bloques = np.array([medianas[m] for m in mapas if m not in fuera])
        n, k = bloques.shape
        rangos = np.mean([stats.rankdata(b) for b in bloques], axis=0)
        chi, p, dc = math.nan, math.nan, math.nan
        if k >= 3 and n >= 2:
            try:
                r = stats.friedmanchisquare(*bloques.T)
                chi, p = float(r.statistic), float(r.pvalue)
            except (ValueError, ZeroDivisionError):
                pass
            if not math.isfinite(chi):
                chi, p = math.nan, math.nan
            dc = stats.studentized_range.ppf(0.95, k, np.inf) / np.sqrt(2) * np.sqrt(k * (k + 1) / (6.0 * n))
        for c, rg in zip(confs, rangos):
            out.write(f"{ind},{c},{g(rg)},{n},{k},{g(chi)},{g(p)},{g(dc)},{';'.join(fuera)}\n")
