#!/usr/bin/env bash
# One part of a campaign as one task of a Slurm job array: task K runs part K/N.
#   sbatch --array=1-N parte.sbatch CAMPAÑA.ini [N]
# N defaults to the array's size; given, it lets a few parts be run again: --array=3,7 ... CAMPAÑA.ini 16.
# kolv is $KOLV when set, else the kolv of the PATH (both exported from where sbatch ran).
#SBATCH --job-name=kolv-parte
#SBATCH --output=kolv-parte-%A_%a.out
set -euo pipefail

campana=${1:?uso: sbatch --array=1-N parte.sbatch CAMPAÑA.ini [N]}
partes=${2:-}
kolv=${KOLV:-kolv}
command -v "$kolv" >/dev/null || {
  echo "No se encuentra $kolv en $(hostname): póngalo en el PATH o en la variable KOLV" >&2
  exit 1
}
if [[ -z ${SLURM_ARRAY_TASK_ID:-} ]]; then
  echo "Este guion es una matriz de trabajos: sbatch --array=1-N parte.sbatch CAMPAÑA.ini" >&2
  exit 1
fi
if [[ -z $partes ]]; then
  # The part is the task's place in 1..N: any other numbering would skip or repeat runs.
  if [[ $SLURM_ARRAY_TASK_MIN != 1 || $SLURM_ARRAY_TASK_MAX != "$SLURM_ARRAY_TASK_COUNT" ]]; then
    echo "Sin N, la matriz debe ser 1-N sin huecos (es $SLURM_ARRAY_TASK_MIN-$SLURM_ARRAY_TASK_MAX con $SLURM_ARRAY_TASK_COUNT tareas)" >&2
    exit 1
  fi
  partes=$SLURM_ARRAY_TASK_COUNT
elif [[ ! $partes =~ ^[1-9][0-9]*$ ]] || ((SLURM_ARRAY_TASK_ID < 1 || SLURM_ARRAY_TASK_ID > partes)); then
  echo "La tarea $SLURM_ARRAY_TASK_ID no es una parte de 1 a $partes" >&2
  exit 1
fi

# As many threads as CPUs Slurm gave the task: --cpus-per-task, or the whole node with --exclusive.
exec "$kolv" campana "$campana" --parte "$SLURM_ARRAY_TASK_ID/$partes" \
  --hilos "${SLURM_CPUS_PER_TASK:-${SLURM_CPUS_ON_NODE:-1}}"
