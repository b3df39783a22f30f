#!/usr/bin/env bash
# Installs, with apt-get, whatever of Plotira's build and test packages is missing
# (locales lets the number-text test run under a decimal-comma locale).
set -euo pipefail

packages=(g++ cmake make pkg-config libwxgtk3.2-dev libgtk-3-dev libx11-dev libgtest-dev xvfb xauth locales)
# One query for all of them; a package dpkg does not know is simply not listed.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  if ! grep -qxF "$p install ok installed" <<<"$installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}"
