#!/usr/bin/python3
# The statistics the analysis of this campaign must give, computed with Debian 12's scipy 1.10
# from salida/resultados.csv, into esperado/ (same columns as the analysis's files).
import csv
import math
import os
import warnings
from collections import OrderedDict

import numpy as np
from scipy import stats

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
with open("esperado/pruebas.csv", "w") as out:
    out.write("mapa,indicador,a,b,n,estadistico,p,p_holm,mediana_a,mediana_b,ganador\n")
    for m in mapas:
        for ind in inds:
            filas = []
            for i, a in enumerate(confs):
                for b in confs[i + 1:]:
                    va, vb = dict(datos[(m, a, ind)]), dict(datos[(m, b, ind)])
                    x = [va[s] for s, _ in datos[(m, a, ind)] if s in vb and not math.isnan(va[s] - vb[s])]
                    y = [vb[s] for s, _ in datos[(m, a, ind)] if s in vb and not math.isnan(va[s] - vb[s])]
                    d = np.array(x) - np.array(y)
                    n = int(np.sum(d != 0))
                    try:
                        r = stats.wilcoxon(x, y)
                        w, p = float(r.statistic), float(r.pvalue)
                    except ValueError:
                        w, p = 0.0, math.nan
                    pos = sum(rk for rk, di in zip(stats.rankdata(np.abs(d[d != 0])), d[d != 0]) if di > 0)
                    neg = n * (n + 1) / 2 - pos
                    filas.append([m, ind, a, b, n, w, p, np.median([v for _, v in datos[(m, a, ind)]]),
                                  np.median([v for _, v in datos[(m, b, ind)]]), pos, neg])
            ajustados = holm([f[6] for f in filas])
            for f, ph in zip(filas, ajustados):
                ganador = ""
                if ph < 0.05:
                    ganador = f[2] if (f[9] > f[10]) == (ind in mayor) else f[3]
                out.write(f"{f[0]},{f[1]},{f[2]},{f[3]},{f[4]},{g(f[5])},{g(f[6])},{g(ph)},{g(f[7])},{g(f[8])},{ganador}\n")

with open("esperado/friedman.csv", "w") as out:
    out.write("indicador,configuracion,rango_medio,n,k,estadistico,p,diferencia_critica\n")
    for ind in inds:
        signo = -1 if ind in mayor else 1
        bloques = np.array([[signo * np.median([v for _, v in datos[(m, c, ind)]]) for c in confs] for m in mapas])
        n, k = bloques.shape
        rangos = np.mean([stats.rankdata(b) for b in bloques], axis=0)
        try:
            r = stats.friedmanchisquare(*bloques.T)
            chi, p = float(r.statistic), float(r.pvalue)
        except (ValueError, ZeroDivisionError):
            chi, p = math.nan, math.nan
        if not math.isfinite(chi):
            chi, p = math.nan, math.nan
        dc = stats.studentized_range.ppf(0.95, k, np.inf) / np.sqrt(2) * np.sqrt(k * (k + 1) / (6.0 * n))
        for c, rg in zip(confs, rangos):
            out.write(f"{ind},{c},{g(rg)},{n},{k},{g(chi)},{g(p)},{g(dc)}\n")
