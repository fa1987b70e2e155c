#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing need; does
# nothing when they are all there already.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev fonts-dejavu-core fonts-liberation2
  libmount-dev libblkid-dev
  dosfstools mtools e2fsprogs
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format
  zip unzip arj unar jlha-utils arc libarchive-tools
  python3-dbfread
  poppler-utils
)

missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if ((${#missing[@]} > 0)); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
