# Vargha and Delaney's A12, Cliff's delta and their magnitude by their definitions, over every pair
# of one value of each sample; shared by the scripts that write the analysis tests' data.


def efecto(a, b, mayor):
    mejor = sum(1 for x in a for y in b if x != y and (x > y) == mayor)
    peor = sum(1 for x in a for y in b if x != y and (x > y) != mayor)
    total = len(a) * len(b)
    a12 = (mejor + 0.5 * (total - mejor - peor)) / total
    lejos = max(a12, 1 - a12)
    magnitud = "grande" if lejos >= 0.71 else "mediano" if lejos >= 0.64 else "pequeno" if lejos >= 0.56 else "despreciable"
    return a12, (mejor - peor) / total, magnitud
