#!/usr/bin/env bash
# Submits a campaign to Slurm in N parts: a job array 1-N of parte.sbatch, then unir.sbatch once
# every part ended well (if one fails, the merge job is cancelled and the parts' files stay).
#   lanzar.sh CAMPAÑA.ini N [OPCIONES DE SBATCH ...]
# The options (--partition, --time, --cpus-per-task, ...) go to both submissions. The campaign's
# output folder and the folder this is run from (the jobs' logs) must be on a filesystem every node
# shares. kolv is $KOLV when set, else the kolv of the PATH.
# Prints "ARRAY UNION", the two job ids, on standard output.
set -euo pipefail

if (($# < 2)) || [[ ! $2 =~ ^[1-9][0-9]*$ ]]; then
  echo "uso: $0 CAMPAÑA.ini N [OPCIONES DE SBATCH ...]" >&2
  exit 2
fi
[[ -f $1 ]] || { echo "No existe el fichero de campaña $1" >&2; exit 2; }
# Absolute, so that the jobs find it whatever folder they start in.
campana=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
partes=$2
shift 2
aqui=$(cd "$(dirname "$0")" && pwd)
kolv=${KOLV:-kolv}
command -v "$kolv" >/dev/null || {
  echo "No se encuentra $kolv: póngalo en el PATH o en la variable KOLV" >&2
  exit 1
}

matriz=$(sbatch --parsable --array="1-$partes" "$@" "$aqui/parte.sbatch" "$campana")
matriz=${matriz%%;*}
# The option makes any Slurm cancel the merge when a part fails, instead of holding it for ever.
if ! union=$(sbatch --parsable --dependency="afterok:$matriz" --kill-on-invalid-dep=yes "$@" \
  "$aqui/unir.sbatch" "$campana"); then
  scancel "$matriz" || true
  echo "No se pudo encolar la unión: partes canceladas (trabajo $matriz)" >&2
  exit 1
fi
union=${union%%;*}
echo "Partes: trabajo $matriz (matriz 1-$partes); unión: trabajo $union, cuando terminen bien" >&2
echo "$matriz $union"
