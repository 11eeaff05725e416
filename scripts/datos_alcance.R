#!/usr/bin/Rscript
# Writes the expected first-order attainment differences of the analysis tests
# (tests/data/estadistica/alcance_*.csv) with Debian 12's r-cran-eaf, an implementation independent
# of ours. The tests read the files; they never run this. Run from the clone's root.
library(eaf)
set.seed(20270104)
salida <- "tests/data/estadistica/"
frentes <- NULL
diferencias <- NULL
# Runs of a few random points each (dominated ones included, as a run's file may hold them); the
# integer cases tie on both objectives.
casos <- list(list(nombre = "reales", runs = 6, puntos = 5, enteros = FALSE),
              list(nombre = "enteros", runs = 10, puntos = 4, enteros = TRUE),
              list(nombre = "pocos", runs = 3, puntos = 2, enteros = TRUE))
for (caso in casos) {
  conjuntos <- list()
  for (lado in c("a", "b")) {
    filas <- NULL
    for (r in 1:caso$runs) {
      f1 <- runif(caso$puntos, 0, 10)
      f2 <- runif(caso$puntos, 0, 10)
      if (caso$enteros) { f1 <- round(f1); f2 <- round(f2) } else { f1 <- round(f1, 3); f2 <- round(f2, 3) }
      filas <- rbind(filas, data.frame(f1 = f1, f2 = f2, set = r))
    }
    conjuntos[[lado]] <- filas
    frentes <- rbind(frentes, data.frame(caso = caso$nombre, conjunto = lado, ejecucion = filas$set,
                                         fr = filas$f1, fs = filas$f2))
  }
  d <- eafdiff(conjuntos$a, conjuntos$b, rectangles = TRUE)
  diferencias <- rbind(diferencias, data.frame(caso = caso$nombre, fr0 = d[, 1], fs0 = d[, 2], fr1 = d[, 3],
                                               fs1 = d[, 4], diferencia = d[, 5] / caso$runs))
}
write.table(frentes, paste0(salida, "alcance_frentes.csv"), sep = ";", row.names = FALSE, quote = FALSE)
write.table(diferencias, paste0(salida, "alcance_diferencias.csv"), sep = ";",
            row.names = FALSE, quote = FALSE)
