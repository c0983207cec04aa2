#!/usr/bin/env bash
# The Debian package as a user gets it: made by CPack under a strict umask;
# its name, control fields and file list (modes and owners too) as expected;
# no error from lintian; the unpacked programs hardened and stripped; the
# installed desktop entry, icons and AppStream metadata naming each other,
# and the IBus component naming the engine and its icons;
# and the unpacked program started under Xvfb until its window shows.
#   deb.sh CPACK BUILD_DIR VERSION FILES
# FILES lists "mode owner path" of every entry of the package, sorted by path.
set -euo pipefail

cpack=$1
build=$(cd "$2" && pwd)
version=$3
expected_files=$4
for tool in "$cpack" dpkg-deb dpkg-shlibdeps lintian hardening-check appstreamcli readelf Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: no $tool"
    exit 77
  fi
done

# shellcheck source=SCRIPTDIR/../../scripts/lib/xvfb.sh
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"
tmp=$(mktemp -d)
remove_at_exit "$tmp"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Made under umask 077: no mode in the package may come from the umask.
if ! (umask 077 && "$cpack" -G DEB -B "$tmp/out" --config "$build/CPackConfig.cmake") >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log" >&2
  fail "cpack"
fi
arch=$(dpkg --print-architecture)
deb="$tmp/out/korvo_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"), only: $(cd "$tmp/out" && echo *.deb)"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = korvo ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
# A synopsis and a long description below it.
[ "$(field Description | wc -l)" -gt 2 ] || fail "Description: $(field Description)"
# The Thai fonts, Qt's German texts, the Thai word list and ibus, and the libraries
# that the program links, as dpkg-shlibdeps found them.
depends=$(field Depends)
names=$(awk '{ print $1 }' <<<"${depends//[,|]/$'\n'}")
for package in fonts-thai-tlwg qt6-translations-l10n hunspell-th ibus libibus-1.0-5 libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  grep -qxF "$package" <<<"$names" || fail "Depends has no $package: $depends"
done

dpkg-deb --contents "$deb" | awk '{ print $1, $2, $6 }' | LC_ALL=C sort -k3 >"$tmp/files"
if ! diff -u "$expected_files" "$tmp/files"; then
  fail "the package's files (above, + is the package) differ from $expected_files"
fi

echo "lintian:"
status=0
lintian --fail-on error "$deb" || status=$?
[ "$status" -eq 0 ] || fail "lintian found errors"

root="$tmp/root"
dpkg-deb --extract "$deb" "$root"
program="$root/usr/bin/korvo"
candidates="$root/usr/bin/korvo-candidates"
engine="$root/usr/libexec/korvo-ibus"
# Both programs hardened and stripped. Control-flow protection aside: Debian
# 12's C library start files are not marked for it, so no program built there
# can be. korvo-candidates is compiled with _FORTIFY_SOURCE as every program
# here, but its only fortifiable calls are the standard library's memcpy and
# memmove into strings, whose sizes the compiler cannot know, so none of them
# becomes a checked call and hardening-check would count it as unfortified.
hardening-check --nocfprotection "$program" || fail "hardening-check korvo"
hardening-check --nocfprotection --nofortify "$candidates" || fail "hardening-check korvo-candidates"
hardening-check --nocfprotection "$engine" || fail "hardening-check korvo-ibus"
for binary in "$program" "$candidates" "$engine"; do
  if readelf --section-headers --wide "$binary" | grep -Eq '\.symtab|\.debug_'; then
    fail "$(basename "$binary") is not stripped"
  fi
done

# The metainfo's launchable is the desktop entry, whose icon is the one in
# the hicolor theme at every size and whose command is the program.
appstreamcli validate-tree --no-net --strict "$root/usr" || fail "appstreamcli validate-tree"
entry="$root/usr/share/applications/org.example.Korvo.desktop"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "no $icon.png at $size px"
done
[ "$(sed -n 's/^Exec=//p' "$entry")" = korvo ] || fail "Exec= is not korvo"

# The IBus component names the engine and the icons where the package puts
# them.
component="$root/usr/share/ibus/component/korvo.xml"
[ "$(sed -n 's|.*<exec>\(.*\)</exec>.*|\1|p' "$component")" = '/usr/libexec/korvo-ibus --ibus' ] ||
  fail "the component's <exec> is not the installed engine"
icons=$(sed -n 's|.*<icon>\(.*\)</icon>.*|\1|p' "$component")
[ "$(wc -l <<<"$icons")" -eq 2 ] || fail "the component names $(wc -l <<<"$icons") icons, not one for each engine"
for icon in $icons; do
  [ -f "$root$icon" ] || fail "the component's icon $icon is not in the package"
done

# The unpacked program, started on a display of its own with a fresh home,
# far enough to show its main window with the about box above it.
start_xvfb "$tmp" || fail "Xvfb did not start"
mkdir -p "$tmp/home" "$tmp/run"
chmod 700 "$tmp/run"
HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/run" XDG_CONFIG_HOME="$tmp/home/.config" "$program" >"$tmp/korvo.log" 2>&1 &
korvo_pid=$!
end_at_exit "$korvo_pid"
if ! timeout 10 xdotool search --sync --onlyvisible --name '^Korvo – ' >/dev/null; then
  sed 's/^/korvo: /' "$tmp/korvo.log" >&2
  fail "the unpacked program showed no main window"
fi
timeout 10 xdotool search --sync --onlyvisible --name '^About Korvo v' >/dev/null || fail "no about box"
kill -0 "$korvo_pid" || fail "the unpacked program ended"
echo "ok: $(basename "$deb")"
