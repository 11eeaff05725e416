#!/usr/bin/env bash
# Merges the parts of a campaign into resultados.csv and manifiesto.json once every part ended well.
# lanzar.sh submits it behind the job array; by hand:
#   sbatch --dependency=afterok:ARRAY --kill-on-invalid-dep=yes unir.sbatch CAMPAÑA.ini
#SBATCH --job-name=kolv-unir
#SBATCH --output=kolv-unir-%j.out
set -euo pipefail

campana=${1:?uso: sbatch unir.sbatch CAMPAÑA.ini}
kolv=${KOLV:-kolv}
command -v "$kolv" >/dev/null || {
  echo "No se encuentra $kolv en $(hostname): póngalo en el PATH o en la variable KOLV" >&2
  exit 1
}
exec "$kolv" campana "$campana" --unir
