#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks beyond the test suite, run by `setup.sh test` after ctest: the desktop entry and
# AppStream metadata validate, and the Debian package builds, holds the right files,
# passes lintian without errors, resolves its dependencies and its game starts.
#
#   scripts/extra-checks.sh [BUILD_DIR]     (default: build, as setup.sh leaves it)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
# app_id and version, as CMake knows them.
# shellcheck source=/dev/null
source "$build/package_info.sh"
work=$(mktemp -d)
game_pid=
cleanup() {
  if [ -n "$game_pid" ]; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
pass() { echo "PASS: $1"; }
fail() {
  echo "FAIL: $1" >&2
  failures=$((failures + 1))
}
check() {  # check DESCRIPTION COMMAND...: passes when the command succeeds
  local what=$1
  shift
  if "$@" >"$work/out" 2>&1; then pass "$what"; else
    cat "$work/out" >&2
    fail "$what"
  fi
}

check "desktop entry validates" desktop-file-validate "packaging/$app_id.desktop"
check "AppStream metadata validates" \
  appstreamcli validate --no-net --strict --pedantic "packaging/$app_id.metainfo.xml"
# The newest release the metadata lists is the version being built.
newest=$(grep -m 1 -o '<release version="[^"]*"' "packaging/$app_id.metainfo.xml" | cut -d '"' -f 2)
[ "$newest" = "$version" ] && pass "metadata's newest release is $version" ||
  fail "metadata's newest release is $newest, the project's version $version"
head -n 1 packaging/changelog.Debian | grep -qF "flopwright ($version-" &&
  pass "changelog's newest entry is $version" || fail "changelog's newest entry is not $version"

# The package, built from the tree setup.sh has just built and tested.
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/cpack" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack builds the .deb"
  echo "$failures extra check(s) failed" >&2
  exit 1
fi
debs=("$work"/cpack/flopwright_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  fail "cpack makes one flopwright_*.deb"
  exit 1
fi
deb=${debs[0]}
pass "cpack builds $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
check "dpkg-deb -I reads the control file" dpkg-deb -I "$deb"
[ "$(field Package)" = flopwright ] && pass "package name" || fail "package name: $(field Package)"
[ "$(field Section)" = games ] && pass "section games" || fail "section: $(field Section)"
[[ "$(field Version)" == "$version"-* ]] && pass "version $version" || fail "version: $(field Version)"
[[ "$(field Maintainer)" == *@* ]] && pass "maintainer" || fail "maintainer: $(field Maintainer)"
[ "$(field Description | wc -l)" -ge 3 ] && pass "description" || fail "description too short"
depends=$(field Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libqt6svg6 libqt6texttospeech6 \
  qt6-speech-speechd-plugin fonts-wine \
  fonts-dejavu-core; do
  if [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]]; then
    pass "depends on $package"
  else
    fail "depends on $package (Depends: $depends)"
  fi
done

expected=(
  ./usr/games/flopwright
  # Speaking aloud, loaded when it is first turned on.
  ./usr/lib/games/flopwright/libflopwright-speech.so
  "./usr/share/applications/$app_id.desktop"
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  "./usr/share/metainfo/$app_id.metainfo.xml"
  ./usr/share/doc/flopwright/copyright
  ./usr/share/doc/flopwright/changelog.Debian.gz
  ./usr/share/man/man6/flopwright.6.gz
)
# The icon's PNGs for desktops (and a Qt) without SVG support, at 1x and 2x.
icon_sizes=(16 22 24 32 48 64 128 256)
for size in "${icon_sizes[@]}"; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    "./usr/share/icons/hicolor/${size}x${size}@2/apps/$app_id.png")
done
dpkg-deb -c "$deb" | awk '{ print $6 }' >"$work/contents"
for path in "${expected[@]}"; do
  grep -qxF "$path" "$work/contents" && pass "package holds $path" || fail "package holds $path"
done
# Nothing beyond the game and its desktop files: no test, tool or benchmark binaries.
unexpected=$(grep -v -e '/$' "$work/contents" | grep -vxF -f <(printf '%s\n' "${expected[@]}") || true)
[ -z "$unexpected" ] && pass "package holds nothing else" || fail "unexpected files: $unexpected"

root=$work/root
if dpkg -x "$deb" "$root"; then pass "files extract"; else fail "files extract"; fi
for size in "${icon_sizes[@]}"; do
  for scale in 1 2; do
    dir=${size}x${size}
    [ "$scale" = 2 ] && dir=$dir@2
    pixels=$((size * scale))
    if file "$root/usr/share/icons/hicolor/$dir/apps/$app_id.png" |
      grep -q "PNG image data, $pixels x $pixels,"; then
      pass "icon $dir is a $pixels px PNG"
    else
      fail "icon $dir is a $pixels px PNG"
    fi
  done
done
copyright=$root/usr/share/doc/flopwright/copyright
if head -n 1 "$copyright" | grep -qxF \
  'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' &&
  grep -qx 'License: GPL-3+' "$copyright" && cmp -s LICENSE /usr/share/common-licenses/GPL-3; then
  pass "machine-readable copyright file, GPL-3+, LICENSE holds the GPL 3"
else
  fail "machine-readable copyright file, GPL-3+, LICENSE holds the GPL 3"
fi

# lintian (failing on errors only, as it does by default); its warnings and notes are shown.
lintian_status=0
lintian --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || lintian_status=$?
grep -E '^[EWIPX]: ' "$work/lintian" || true
if [ "$lintian_status" -eq 0 ] && ! grep -q '^E: ' "$work/lintian"; then
  pass "lintian reports no errors"
else
  cat "$work/lintian" >&2
  fail "lintian reports no errors (status $lintian_status)"
fi
check "installed tree validates (metainfo, desktop entry, icon)" \
  appstreamcli validate-tree --no-net --strict --pedantic "$root"
check "installed desktop entry validates" \
  desktop-file-validate "$root/usr/share/applications/$app_id.desktop"

# `apt-get install ./flopwright_*.deb` must find every dependency.
if apt-get install --simulate --no-install-recommends "$deb" >"$work/apt" 2>&1 &&
  grep -q '^Inst flopwright ' "$work/apt"; then
  pass "apt-get resolves the package's dependencies"
else
  cat "$work/apt" >&2
  fail "apt-get resolves the package's dependencies"
fi

# The extracted game starts headless and is still running once start-up has written its
# settings file, i.e. after the table window was built and shown; then it is stopped.
config=$work/config
mkdir -p "$config" "$work/runtime"
chmod 700 "$work/runtime"
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$config XDG_RUNTIME_DIR=$work/runtime \
  "$root/usr/games/flopwright" >"$work/game.log" 2>&1 &
game_pid=$!
started=no
for _ in $(seq 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  if [ -s "$config/flopwright/omaha.ini" ]; then
    started=yes
    break
  fi
  sleep 0.1
done
if [ "$started" = yes ]; then
  sleep 1  # let the event loop run: a crash right after the first paint shows here
fi
if [ "$started" = yes ] && kill -0 "$game_pid" 2>/dev/null; then
  kill -TERM "$game_pid"
  status=0
  wait "$game_pid" || status=$?
  game_pid=
  # The game ends on SIGTERM as on a closed window, with status 0; anything else means it
  # died on its own first, or did not end cleanly.
  [ "$status" -eq 0 ] && pass "extracted game starts headless and ends cleanly on SIGTERM" ||
    fail "extracted game ended with status $status"
else
  status=0
  if kill -0 "$game_pid" 2>/dev/null; then kill -KILL "$game_pid"; fi
  wait "$game_pid" || status=$?
  game_pid=
  cat "$work/game.log" >&2
  fail "extracted game starts headless (started=$started, status $status)"
fi

# The start-up bench still runs: one round of the floor and the game (about 15 s; the
# figures of one round mean nothing and are not looked at).
if bench/startup/measure.sh "$build" 1 >"$work/startup" 2>&1 && grep -q '^paint_ms ' "$work/startup"; then
  pass "bench/startup/measure.sh runs a round"
else
  cat "$work/startup" >&2
  fail "bench/startup/measure.sh runs a round"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures extra check(s) failed" >&2
  exit 1
fi
echo "all extra checks passed"
