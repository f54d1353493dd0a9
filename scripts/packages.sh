# shellcheck shell=bash
# Sourced by the other scripts, to get the Debian packages that they need.

as_root() {
  if ((EUID == 0)); then
    "$@"
  else
    sudo "$@"
  fi
}

is_installed() {
  dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null |
    grep -x installed >/dev/null
}

install_packages() {
  if [[ $* == *:i386* && $(dpkg --print-foreign-architectures) != *i386* ]]; then
    echo "Adding the i386 architecture to dpkg."
    as_root dpkg --add-architecture i386 || return
  fi
  # One unreachable source fails the update, though the others may well serve.
  as_root apt-get update || true
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-remove --no-install-recommends "$@"
}

# Installs those of the named packages that are missing, or names them and fails.
need_packages() {
  local package missing=()
  for package; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing missing Debian packages: ${missing[*]}"
  if ! install_packages "${missing[@]}" </dev/null; then
    echo "Could not install these Debian packages: ${missing[*]}"
    return 1
  fi
} >&2
