#!/usr/bin/env bash
# Runs a README command as a newcomer would: in a fresh, minimal Debian 12 root,
# from a fresh clone of this checkout in /root (mode 0700), as root.
#   scripts/fresh-debian.sh ROOT [COMMAND]
# ROOT is made with debootstrap on the first call (git and certificates only)
# and kept, so that later calls reuse it; a copy of a pristine root (cp -a)
# starts each command from scratch. COMMAND is run with bash in the clone
# (default: scripts/dev.sh test). The clone is made anew each call, from the
# branch checked out here and its commits only.
# Needs root and debootstrap. The root takes the machine's package sources, its
# apt network settings (proxies, mirrors), its own certificate authorities and
# its npm configuration, so that it reaches the registries this machine does.
# Set MIRROR to have debootstrap use a mirror other than its default.
set -euo pipefail

# All of it in one function, read whole before it runs: the commands it runs take
# long, and the script may be changed meanwhile.
main() {
  root="${1:?usage: scripts/fresh-debian.sh ROOT [COMMAND]}"
  command="${2:-scripts/dev.sh test}"
  [[ $(id -u) -eq 0 ]] || { echo "fresh-debian.sh: run it as root (debootstrap and chroot need it)" >&2; exit 1; }
  command -v debootstrap >/dev/null || { echo "fresh-debian.sh: needs debootstrap (apt-get install debootstrap)" >&2; exit 1; }
  source="$(cd "$(dirname "$0")/.." && pwd)"
  mkdir -p "$root"
  root="$(cd "$root" && pwd)"
  [[ $root != / ]] || { echo "fresh-debian.sh: the root must be a folder of its own, not /" >&2; exit 1; }

  if [[ ! -f $root/etc/debian_version ]]; then
    debootstrap --variant=minbase --include=git,ca-certificates bookworm "$root" ${MIRROR:+"$MIRROR"}
  fi
  # The machine's sources and apt network settings, not debootstrap's one line.
  if [[ -f /etc/apt/sources.list ]] || compgen -G '/etc/apt/sources.list.d/*.sources' >/dev/null ||
     compgen -G '/etc/apt/sources.list.d/*.list' >/dev/null; then
    rm -f "$root/etc/apt/sources.list"
  fi
  if [[ -f /etc/apt/sources.list ]]; then cp /etc/apt/sources.list "$root/etc/apt/"; fi
  for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    if [[ -f $f ]]; then cp "$f" "$root/etc/apt/sources.list.d/"; fi
  done
  for f in /etc/apt/apt.conf /etc/apt/apt.conf.d/*; do
    if [[ -f $f ]] && grep -q '^[[:space:]]*Acquire' "$f"; then cp "$f" "$root${f%/*}/"; fi
  done
  # The machine's own certificate authorities, trusted in the root as here.
  if compgen -G '/usr/local/share/ca-certificates/*' >/dev/null; then
    cp -r /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
    if ! out="$(chroot "$root" update-ca-certificates 2>&1)"; then echo "$out" >&2; exit 1; fi
  fi
  # The npm settings of this machine (its registry, its certificates).
  if command -v npm >/dev/null; then
    global_npmrc="$(npm config get globalconfig 2>/dev/null || true)"
    if [[ -f $global_npmrc ]]; then cp "$global_npmrc" "$root/etc/npmrc"; fi
  fi
  cp /etc/resolv.conf "$root/etc/resolv.conf"

  # The clone in root's home, as a newcomer makes it.
  branch="$(git -C "$source" rev-parse --abbrev-ref HEAD)"
  rm -rf "$root/root/numerology"
  git clone -q --no-hardlinks --branch "$branch" "$source" "$root/root/numerology"
  chmod 0700 "$root/root"

  # Unmounted whatever ends the script; never anything outside the root.
  mounted="$root"
  unmount() { if [[ -n $mounted && $mounted != / ]]; then umount -R "$mounted/dev" "$mounted/sys" "$mounted/proc" 2>/dev/null || true; fi; }
  trap unmount EXIT
  trap 'exit 130' INT TERM HUP
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys"
  mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev"

  # A clean environment: what a root login on that machine has, and the proxy
  # settings of this one.
  env=(HOME=/root USER=root LOGNAME=root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
       LANG=C.UTF-8 TERM="${TERM:-xterm-256color}")
  for v in http_proxy https_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY CI JOBS; do
    if [[ -n ${!v:-} ]]; then env+=("$v=${!v}"); fi
  done
  if [[ -f $root/etc/ssl/certs/ca-certificates.crt ]]; then
    env+=(NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt)
  fi
  chroot "$root" /usr/bin/env -i "${env[@]}" /bin/bash -c 'cd /root/numerology && '"$command"
}
main "$@"
