#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package: made with cpack from this build, checked with the tools Debian's own
# packages are checked with, then unpacked into a temporary folder (not installed) and run
# from there, with no way back to the build tree: the programs find their data beside them.
# Usage: package_test.sh BUILD_DIR ITEM_TEXT
set -u
build="$1"
item="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/tessivar_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no tessivar_*.deb"
echo "package: $(basename "$deb") ($(du -k "$deb" | cut -f1) kB)"

# What the package asks of the system: the linked libraries (found by dpkg-shlibdeps) and
# what the window loads at run time.
depends=$(dpkg-deb -f "$deb" Depends)
for wanted in libqt6core6 libqt6quick6 qml6-module-qtquick-controls libqt6svg6 fonts-vollkorn; do
    grep -q "$wanted" <<<"$depends" || fail "Depends lacks $wanted: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
for f in usr/bin/tessivar usr/bin/tessivar-cli usr/share/applications/org.tessivar.Tessivar.desktop \
    usr/share/metainfo/org.tessivar.Tessivar.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/org.tessivar.Tessivar.svg usr/share/doc/tessivar/copyright \
    usr/share/doc/tessivar/gamedata-PROVENANCE.md usr/share/tessivar/Resources/data/en/items.ndjson; do
    [ -e "$root/$f" ] || fail "the package lacks /$f"
done

desktop-file-validate "$root/usr/share/applications/org.tessivar.Tessivar.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.tessivar.Tessivar.metainfo.xml" ||
    fail "appstreamcli validate"
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian reports errors"; }
cat "$work/lintian.log"

# Run from the unpacked tree only: another folder, no data folder named, no way to the build.
cp "$item" "$work/item.txt"
cd "$work" || fail "cd"
run() { env -i PATH=/usr/bin:/bin HOME="$work/home" "$@"; }
run "$root/usr/bin/tessivar" --version | grep -qx "tessivar [0-9.]*" || fail "tessivar --version"
parsed=$(run "$root/usr/bin/tessivar-cli" parse item.txt) || fail "tessivar-cli parse: $parsed"
# The category comes from the game database: without the data the item would have none.
grep -q '"category":"' <<<"$parsed" || fail "the unpacked tessivar-cli read no game data: $parsed"
echo "PASS"
