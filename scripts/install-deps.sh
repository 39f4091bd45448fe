#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need.
# Only missing packages are installed; sudo is used when not running as root.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libglm-dev libfmt-dev
  libpugixml-dev zlib1g-dev libturbojpeg0-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core
  libbox2d-dev libbullet-dev librecast-dev
)

TESTS=0
# The reference serialiser cross-check needs Mono; only the test build asks for it.
if [[ "${1:-}" == "--test" ]]; then
  TESTS=1
  PACKAGES+=(mono-mcs mono-runtime)
  # The windowed runner is smoke-tested under a virtual X server.
  PACKAGES+=(xvfb xauth)
  # Number text is checked under a locale that writes decimals with a comma.
  PACKAGES+=(locales)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# The comma-decimal locale the tests switch to, when it is not built yet.
COMMA_LOCALE="de_DE.UTF-8"
need_locale=0
if [[ $TESTS -eq 1 ]] && ! locale -a 2>/dev/null | grep -qix "de_DE.utf8"; then
  need_locale=1
fi

if [[ ${#missing[@]} -eq 0 && $need_locale -eq 0 ]]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [[ "$(id -u)" -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: need root or sudo to install: ${missing[*]} ${COMMA_LOCALE}" >&2
    exit 1
  fi
  SUDO="sudo"
fi

if [[ ${#missing[@]} -gt 0 ]]; then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! $SUDO apt-get update; then
    echo "install-deps: apt-get update failed" >&2
    exit 1
  fi
  if ! $SUDO apt-get install -y --no-install-recommends "${missing[@]}"; then
    echo "install-deps: apt-get install failed for: ${missing[*]}" >&2
    exit 1
  fi
fi

if [[ $need_locale -eq 1 ]]; then
  echo "install-deps: building the ${COMMA_LOCALE} locale"
  # localedef reports warnings through its exit status too: judge it by the locale list.
  $SUDO localedef -i de_DE -c -f UTF-8 "$COMMA_LOCALE" || true
  if ! locale -a 2>/dev/null | grep -qix "de_DE.utf8"; then
    echo "install-deps: could not build the ${COMMA_LOCALE} locale" >&2
    exit 1
  fi
fi
