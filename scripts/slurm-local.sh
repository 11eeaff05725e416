#!/usr/bin/env bash
# A private Slurm cluster of one node on this machine, to try job scripts without a real cluster:
#   scripts/slurm-local.sh up DIR     starts munged, slurmctld and slurmd, every file under DIR
#   scripts/slurm-local.sh down DIR   stops exactly the daemons that "up DIR" started
# "up" waits until the controller answers and the node is idle, then prints the line to run:
#   export SLURM_CONF=DIR/slurm.conf
# Needs the Debian packages slurm-wlm and munge; runs as root (the daemons switch to no other user)
# and the daemons talk over 127.0.0.1, on two ports found free when it starts.
set -euo pipefail
# The daemons live in sbin, which a root shell opened with plain su leaves out of its PATH.
export PATH=$PATH:/usr/sbin:/sbin

uso() {
  echo "uso: $0 up CARPETA | down CARPETA" >&2
  exit 2
}
(($# == 2)) || uso
orden=$1
[[ $orden == up || $orden == down ]] || uso
if [[ $orden == down && ! -d $2 ]]; then
  echo "No existe $2: no hay clúster que parar" >&2
  exit 0
fi
mkdir -p "$2"
dir=$(cd "$2" && pwd)

conf=$dir/slurm.conf
pids=$dir/pids
espera=${KOLV_SLURM_ESPERA:-30} # seconds a daemon may take to come up or go away

# The state and start time (clock ticks since boot) of a process: "S 123456".
estado_de() { sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | awk '{ print $1, $20 }'; }

# Each line of $pids: program, PID and start time, in the order they were started.
apuntar() { echo "$1 $2 $(estado_de "$2" | awk '{ print $2 }')" >>"$pids"; }

# True while the recorded process runs: same PID and start time (a PID is reused once it ends).
vivo() {
  local programa=$1 e pid inicio
  read -r _ pid inicio < <(awk -v p="$programa" '$1 == p' "$pids") || return 1
  e=$(estado_de "$pid") || return 1
  [[ -n $e && ${e%% *} != Z && ${e#* } == "$inicio" ]]
}

# Stops the recorded PID of one program and forgets it.
parar_programa() {
  local programa=$1 pid
  pid=$(awk -v p="$programa" '$1 == p { print $2 }' "$pids")
  if vivo "$programa"; then
    kill -TERM "$pid" 2>/dev/null || true
    local fin=$((SECONDS + espera))
    while vivo "$programa" && ((SECONDS < fin)); do sleep 0.05; done
    if vivo "$programa"; then
      echo "$programa ($pid) no terminó: se mata" >&2
      kill -KILL "$pid" 2>/dev/null || true
    fi
  fi
  sed -i "/^$programa /d" "$pids"
}

parar() {
  [[ -f $pids ]] || return 0
  # Jobs first: their step daemons are not children of slurmd and would outlive it.
  if [[ -f $conf ]] && vivo slurmctld; then
    local trabajos=()
    mapfile -t trabajos < <(SLURM_CONF=$conf timeout 10 squeue -h -o %i 2>/dev/null || true)
    if ((${#trabajos[@]} > 0)); then
      SLURM_CONF=$conf timeout 10 scancel "${trabajos[@]}" 2>/dev/null || true
      local fin=$((SECONDS + 10))
      while ((SECONDS < fin)) && [[ -n $(SLURM_CONF=$conf timeout 5 squeue -h -o %i 2>/dev/null) ]]; do
        sleep 0.2
      done
    fi
  fi
  local programa
  for programa in $(tac "$pids" | awk '{ print $1 }'); do
    parar_programa "$programa"
  done
  rm -f "$pids"
}

if [[ $orden == down ]]; then
  parar
  echo "Clúster de $dir parado"
  exit 0
fi

for programa in mungekey munged munge unmunge slurmctld slurmd scontrol sinfo; do
  command -v "$programa" >/dev/null || {
    echo "Falta $programa: instale los paquetes slurm-wlm y munge" >&2
    exit 1
  }
done

if [[ -f $pids ]]; then
  while read -r programa pid _; do
    if vivo "$programa"; then
      echo "Ya hay un clúster en marcha en $dir ($programa, PID $pid): párelo antes con «$0 down $dir»" >&2
      exit 1
    fi
  done <"$pids"
  rm -f "$pids"
fi

fallo() {
  echo "$1" >&2
  shift
  for registro in "$@"; do
    [[ -f $registro ]] && { echo "--- $registro" >&2; tail -n 20 "$registro" >&2; }
  done
  exit 1
}
# Whatever way "up" ends before the cluster is ready, it leaves nothing running.
listo=0
trap '((listo)) || parar' EXIT
trap 'exit 130' INT TERM HUP

# Starts a daemon in the foreground in a session of its own, so it survives this script and no
# terminal signal reaches it; its PID is the one recorded.
lanzar() {
  local programa=$1 salida=$2
  shift 2
  setsid "$programa" "$@" </dev/null >"$salida" 2>&1 &
  apuntar "$programa" $!
}

muerto() { ! vivo "$1"; }

mkdir -p "$dir/munge/socket" "$dir/estado" "$dir/spool" "$dir/registros"
chmod 700 "$dir/munge"
chmod 755 "$dir/munge/socket" # munged refuses a socket folder that is not 755
rm -rf "${dir:?}/estado/"* "${dir:?}/spool/"*

# munge: its own key, socket, pid, log and seed files.
mungekey -c -f -k "$dir/munge/munge.key"
socket=$dir/munge/socket/munge.socket
lanzar munged "$dir/registros/munged.salida" --foreground --force --socket="$socket" \
  --key-file="$dir/munge/munge.key" --pid-file="$dir/munge/munged.pid" \
  --log-file="$dir/registros/munged.log" --seed-file="$dir/munge/munged.seed"
fin=$((SECONDS + espera))
until munge -n -S "$socket" 2>/dev/null | unmunge -S "$socket" >/dev/null 2>&1; do
  muerto munged && fallo "munged no arrancó" "$dir/registros/munged.salida" "$dir/registros/munged.log"
  ((SECONDS < fin)) || fallo "munged no responde en $espera s" "$dir/registros/munged.log"
  sleep 0.05
done

host=$(hostname -s)
cpus=$(nproc)
memoria=$(awk '/^MemTotal:/ { printf "%d", $2 / 1024 * 0.9 }' /proc/meminfo)

# A TCP port nobody on this machine uses now.
puerto_libre() {
  local p
  while :; do
    p=$((20000 + (RANDOM * 32768 + RANDOM) % 40000))
    [[ $p != "${1:-}" ]] || continue
    # Without ss (iproute2) the choice is only random; a taken port is then found at the start.
    command -v ss >/dev/null && [[ -n $(ss -Htan "( sport = :$p )") ]] && continue
    echo "$p"
    return

  done
}

escribir_conf() {
  cat >"$conf" <<EOF
# Private single-node cluster written by slurm-local.sh; every file it uses lives in $dir.
ClusterName=kolv-local
SlurmctldHost=$host(127.0.0.1)
SlurmctldPort=$1
SlurmdPort=$2
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket=$socket
CredType=cred/munge
StateSaveLocation=$dir/estado
SlurmdSpoolDir=$dir/spool
SlurmctldPidFile=$dir/slurmctld.pid
SlurmdPidFile=$dir/slurmd.pid
SlurmctldLogFile=$dir/registros/slurmctld.log
SlurmdLogFile=$dir/registros/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
MpiDefault=none
ReturnToService=2
MailProg=/bin/true
JobCompType=jobcomp/filetxt
JobCompLoc=$dir/trabajos.txt
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
# Without it a job behind a failed one waits for ever.
DependencyParameters=kill_invalid_depend
SchedulerParameters=batch_sched_delay=0
NodeName=$host NodeAddr=127.0.0.1 CPUs=$cpus RealMemory=$memoria State=UNKNOWN
PartitionName=local Nodes=$host Default=YES MaxTime=INFINITE State=UP
EOF
}

export SLURM_CONF=$conf
arrancado=0 motivo="El clúster no quedó listo en $espera s"
for _ in 1 2 3; do
  pctl=$(puerto_libre)
  pd=$(puerto_libre "$pctl")
  escribir_conf "$pctl" "$pd"
  : >"$dir/registros/slurmctld.log"
  : >"$dir/registros/slurmd.log"
  lanzar slurmctld "$dir/registros/slurmctld.salida" -D -c -f "$conf"
  lanzar slurmd "$dir/registros/slurmd.salida" -D -f "$conf" -N "$host"
  fin=$((SECONDS + espera))
  while ((SECONDS < fin)); do
    if muerto slurmctld || muerto slurmd; then
      motivo="$(muerto slurmctld && echo slurmctld || echo slurmd) terminó al arrancar"
      break
    fi
    if timeout 5 scontrol ping 2>/dev/null | grep -q 'is UP' &&
      [[ $(timeout 5 sinfo -h -n "$host" -o %t 2>/dev/null) == idle ]]; then
      arrancado=1
      break
    fi
    sleep 0.05
  done
  ((arrancado)) && break
  # Another program may have taken a port between the choice and the start: try others.
  if grep -qi 'address already in use' "$dir"/registros/slurm*; then
    parar_programa slurmd
    parar_programa slurmctld
    continue
  fi
  break
done
((arrancado)) || fallo "$motivo" \
  "$dir/registros/slurmctld.log" "$dir/registros/slurmd.log" \
  "$dir/registros/slurmctld.salida" "$dir/registros/slurmd.salida"

listo=1
echo "Clúster en marcha: nodo $host, $cpus CPU, partición local; para usarlo:"
echo "export SLURM_CONF=$conf"
