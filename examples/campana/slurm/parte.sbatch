#!/usr/bin/env bash
# One part of a campaign as one task of a Slurm job array: task K of an array 1-N runs part K/N.
# lanzar.sh submits it; by hand: sbatch --array=1-N parte.sbatch CAMPAÑA.ini
# kolv is $KOLV when set, else the kolv of the PATH (both exported from where sbatch ran).
#SBATCH --job-name=kolv-parte
#SBATCH --output=kolv-parte-%A_%a.out
set -euo pipefail

campana=${1:?uso: sbatch --array=1-N parte.sbatch CAMPAÑA.ini}
kolv=${KOLV:-kolv}
command -v "$kolv" >/dev/null || {
  echo "No se encuentra $kolv en $(hostname): póngalo en el PATH o en la variable KOLV" >&2
  exit 1
}
if [[ -z ${SLURM_ARRAY_TASK_ID:-} ]]; then
  echo "Este guion es una matriz de trabajos: sbatch --array=1-N $0 CAMPAÑA.ini" >&2
  exit 1
fi
# The part is the task's place in 1..N: any other numbering would skip or repeat runs.
if [[ $SLURM_ARRAY_TASK_MIN != 1 || $SLURM_ARRAY_TASK_MAX != "$SLURM_ARRAY_TASK_COUNT" ]]; then
  echo "La matriz debe ser 1-N sin huecos (es $SLURM_ARRAY_TASK_MIN-$SLURM_ARRAY_TASK_MAX con $SLURM_ARRAY_TASK_COUNT tareas)" >&2
  exit 1
fi

exec "$kolv" campana "$campana" --parte "$SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_COUNT" \
  --hilos "${SLURM_CPUS_PER_TASK:-1}"
