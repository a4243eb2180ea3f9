#!/usr/bin/env bash
# The Debian package of the build: its fields (version of the project, Depends computed from
# the libraries the program links and the one it loads), its files (the program, the compressed manual page, the
# copyright file and changelog), the program unpacked into a scratch root running from there,
# and lintian finding no error.
# Arguments: the program of the build, the source tree, the build tree.
source "$(dirname "$0")/../e2e/cli_lib.sh" || exit 1
prog="$1" build="$3"
cli_temp_dir
root="$CLI_DIR/root"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || cli_fail "no project version in $build/CMakeCache.txt"

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$CLI_DIR/out" >"$CLI_DIR/cpack.log" 2>&1; then
  cli_fail "cpack failed:"
  cat "$CLI_DIR/cpack.log"
  cli_finish
fi
deb=$(ls "$CLI_DIR"/out/*.deb)
[ "$(basename "$deb")" = "finnowcast_${version}_$(dpkg --print-architecture).deb" ] ||
  cli_fail "package file named $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = finnowcast ] || cli_fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || cli_fail "Version: $(field Version), not $version"
[[ "$(field Maintainer)" == *?" <"*@*">" ]] || cli_fail "Maintainer: $(field Maintainer)"
[ -n "$(field Section)" ] || cli_fail "no Section"
[[ "$(field Description)" == *$'\n '* ]] || cli_fail "no long description: $(field Description)"
# The description names every headless command, and the licence.
for command in $("$prog" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p') MIT; do
  [[ "$(field Description)" == *"$command"* ]] || cli_fail "the description does not name $command"
done
[[ "$(field Depends)" == *"fonts-dejavu-core"* ]] || cli_fail "Depends lacks the calendar's font"
# libical3: loaded only when an export needs it, named by the build rather than found in the binary.
for lib in libc6 libstdc++6 libpng16-16 libtinfo6 libical3 libcairo2 libpango-1.0-0; do
  [[ ", $(field Depends)" == *", $lib ("* ]] || cli_fail "Depends lacks $lib: $(field Depends)"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $1, $NF}')
for f in "-rwxr-xr-x ./usr/bin/finnowcast" "-rw-r--r-- ./usr/share/man/man1/finnowcast.1.gz" \
         "-rw-r--r-- ./usr/share/doc/finnowcast/copyright" \
         "-rw-r--r-- ./usr/share/doc/finnowcast/changelog.gz" \
         "-rw-r--r-- ./usr/share/doc/finnowcast/README.md" \
         "-rw-r--r-- ./usr/share/bash-completion/completions/finnowcast"; do
  grep -qxF -- "$f" <<<"$contents" || cli_fail "the package lacks $f"
done

dpkg -x "$deb" "$root"
out=$("$root/usr/bin/finnowcast" --version)
status=$?
[ "$status" -eq 0 ] && [[ "$(head -n 1 <<<"$out")" == "finnowcast $version"* ]] ||
  cli_fail "--version of the unpacked program gave status $status and: $out"
mkdir "$CLI_DIR/elsewhere"
expected=$(cd "$CLI_DIR/elsewhere" && TZ=America/Chicago "$prog" almanac --place Quincy --date 06-21)
out=$(cd "$CLI_DIR/elsewhere" && TZ=America/Chicago "$root/usr/bin/finnowcast" almanac \
      --place Quincy --date 06-21)
status=$?
[ "$status" -eq 0 ] && [ "$out" = "$expected" ] ||
  cli_fail "almanac of the unpacked program gave status $status and: $out"
warnings=$(zcat "$root/usr/share/man/man1/finnowcast.1.gz" | groff -man -Tutf8 -ww -z 2>&1)
[ -z "$warnings" ] || cli_fail "the packaged manual page: $warnings"

# lintian exits non-zero on any error; its warnings are shown and listed in the README.
if ! lintian "$deb" >"$CLI_DIR/lintian.log" 2>&1; then
  cli_fail "lintian:"
fi
grep -v "running with root privileges" "$CLI_DIR/lintian.log"

cli_finish
