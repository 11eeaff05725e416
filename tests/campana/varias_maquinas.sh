#!/usr/bin/env bash
# Two hosts of their own (network namespaces, each with its sshd and a private copy of the campaign
# folder) run the example campaign through parallel.sh; one dies in the middle of a part, which
# runs again on the other, and the merge equals the one-process campaign byte for byte.
#   varias_maquinas.sh KOLV SOURCE_FOLDER
set -euo pipefail
kolv=$(realpath "$1")
fuente=$2
[[ $(id -u) -eq 0 ]] || { echo "hace falta root para crear espacios de nombres de red"; exit 77; }
for p in ip sshd ssh ssh-keygen parallel rsync unshare; do
  command -v "$p" >/dev/null || { echo "falta $p (paquetes iproute2, openssh-server, parallel, rsync)"; exit 77; }
done
export LC_ALL=C.UTF-8
tmp=$(mktemp -d /tmp/kolv-varias-XXXXXX)
sufijo=$$
limpiar() {
  for h in 1 2; do
    ip netns pids "kv$sufijo-$h" 2>/dev/null | xargs -r kill -9 2>/dev/null || true
    ip netns del "kv$sufijo-$h" 2>/dev/null || true
    ip link del "kv$sufijo-$h" 2>/dev/null || true
  done
  rm -rf "$tmp"
}
trap limpiar EXIT
falla() {
  echo "FALLO: $*" >&2
  exit 1
}
ip netns add "kv$sufijo-1" 2>/dev/null || { echo "no se pueden crear espacios de nombres de red aquí"; exit 77; }
ip netns del "kv$sufijo-1"

cp -r "$fuente/examples" "$tmp/e"
rm -rf "$tmp/e/campana/resultados"
cp -r "$tmp/e" "$tmp/una"
"$kolv" campana "$tmp/una/campana/campana.ini" --silencio || falla "la campaña en un proceso"

ssh-keygen -q -t ed25519 -N '' -f "$tmp/clave_maquina"
ssh-keygen -q -t ed25519 -N '' -f "$tmp/clave"
cp "$tmp/clave.pub" "$tmp/autorizadas"
mkdir -p /run/sshd
cat >"$tmp/sshd_config" <<FIN
ListenAddress 0.0.0.0
HostKey $tmp/clave_maquina
AuthorizedKeysFile $tmp/autorizadas
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
StrictModes no
UsePAM no
FIN
cat >"$tmp/ssh" <<FIN
#!/bin/sh
exec ssh -i $tmp/clave -o StrictHostKeyChecking=no -o UserKnownHostsFile=/dev/null -o LogLevel=ERROR -o BatchMode=yes "\$@"
FIN
chmod +x "$tmp/ssh"

# Host h: its own network namespace, its own copy of the campaign folder mounted at the same path.
for h in 1 2; do
  ns=kv$sufijo-$h
  ip netns add "$ns"
  ip link add "kv$sufijo-$h" type veth peer name eth0 netns "$ns"
  ip addr add "10.77.$h.1/24" dev "kv$sufijo-$h"
  ip link set "kv$sufijo-$h" up
  ip netns exec "$ns" ip addr add "10.77.$h.2/24" dev eth0
  ip netns exec "$ns" ip link set eth0 up
  ip netns exec "$ns" ip link set lo up
  cp -r "$tmp/e" "$tmp/disco-$h"
  ip netns exec "$ns" unshare -m --propagation private sh -c \
    "mount --bind '$tmp/disco-$h' '$tmp/e' && exec /usr/sbin/sshd -D -f '$tmp/sshd_config'" &
  disown
done
for h in 1 2; do
  for _ in $(seq 100); do "$tmp/ssh" "root@10.77.$h.2" true 2>/dev/null && break; sleep 0.1; done
  "$tmp/ssh" "root@10.77.$h.2" true || falla "la máquina $h no responde por ssh"
done

# Host 2 dies once a part of its own is running; that part is done again on host 1, which
# returns every part.
maquinas="1/root@10.77.1.2,1/root@10.77.2.2"
PARALLEL="--ssh $tmp/ssh" KOLV=$kolv bash "$tmp/e/campana/parallel.sh" "$tmp/e/campana/campana.ini" 4 "$maquinas" \
  >"$tmp/out" 2>"$tmp/err" &
pid=$!
matada=no
for _ in $(seq 300); do
  if ip netns pids "kv$sufijo-2" | xargs -r ps -o comm= -p 2>/dev/null | grep -qx kolv; then
    matada=si
    break
  fi
  sleep 0.05
done
ip netns pids "kv$sufijo-2" | xargs -r kill -9
set +e
wait $pid
estado=$?
set -e
[[ $matada == si ]] || falla "la máquina 2 no llegó a hacer ninguna parte"
[[ $estado -eq 0 ]] || falla "parallel.sh con una máquina muerta: $(cat "$tmp/err")"
diff -r -x manifiesto.json -x tiempos.csv -x partes "$tmp/una/campana/resultados" "$tmp/e/campana/resultados" >&2 ||
  falla "la campaña unida de dos máquinas no es la de un proceso"
[[ -z $(find "$tmp/e/campana/resultados" -name '*.tmp') ]] || falla "la unión deja carpetas a medias"
echo "bien"
