#!/usr/bin/env bash
# The same program built with pkg-config and moc alone, without CMake:
#   PKG_CONFIG_PATH=PREFIX/lib/pkgconfig examples/counter/build-with-pkg-config.sh OUTPUT_DIR [PACKAGE]
# PACKAGE is VTLQtLib (Qt 5, the default) or VTLQtLib6.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$1"
package="${2:-VTLQtLib}"
mkdir -p "$out"
moc="$(pkg-config --variable=host_bins Qt5Core 2>/dev/null || true)/moc"
[ "$package" = VTLQtLib ] || moc="$(pkg-config --variable=libexecdir Qt6Core)/moc"
"$moc" "$here/CounterBadge.h" -o "$out/moc_CounterBadge.cpp"
# shellcheck disable=SC2046
g++ -std=c++17 -fPIC -DCOUNTER_SKIN_DIR="\"$here/skin\"" -I"$here" \
  "$here/main.cpp" "$here/CounterBadge.cpp" "$out/moc_CounterBadge.cpp" \
  $(pkg-config --cflags --libs "$package") -o "$out/counter"
