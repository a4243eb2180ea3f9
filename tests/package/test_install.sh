#!/usr/bin/env bash
# make install puts the program, its manual page and its documents below DESTDIR and PREFIX
# (default /usr/local); the installed program runs from a directory far from the tree, since it
# needs no file beside itself; make uninstall leaves the tree as empty as it found it.
# Arguments: the program of the build, the source tree, the build tree.
source "$(dirname "$0")/../e2e/cli_lib.sh" || exit 1
prog="$1" src="$2" build="$3"
cli_temp_dir
root="$CLI_DIR/root"
mkdir "$root" "$CLI_DIR/elsewhere"
unset MAKEFLAGS MFLAGS MAKELEVEL

# The Makefile's install and uninstall rules, on the build that is already there (-o build), with
# a record of their own so that a real install's record is left alone.
run_make() {
  if ! make -s -C "$src" -o build BUILD="$build" INSTALL_RECORD="$CLI_DIR/record" "$@" \
       >"$CLI_DIR/make.log" 2>&1; then
    cli_fail "make $*:"
    cat "$CLI_DIR/make.log"
  fi
}

expected=$(cd "$CLI_DIR/elsewhere" && TZ=America/Chicago "$prog" almanac --place Quincy --date 06-21)

for case in "/usr|usr" "|usr/local"; do
  prefix="${case%%|*}" dir="${case#*|}"
  run_make install DESTDIR="$root" ${prefix:+PREFIX="$prefix"}
  for f in bin/finnowcast share/man/man1/finnowcast.1 share/doc/finnowcast/README.md \
           share/doc/finnowcast/README-data.md share/doc/finnowcast/README-fonts.md \
           share/doc/finnowcast/README-illinois-places.md \
           share/bash-completion/completions/finnowcast; do
    [ -s "$root/$dir/$f" ] || cli_fail "PREFIX=$prefix: $dir/$f is not installed"
  done
  [ -x "$root/$dir/bin/finnowcast" ] || cli_fail "PREFIX=$prefix: the program is not executable"
  out=$(cd "$CLI_DIR/elsewhere" && TZ=America/Chicago "$root/$dir/bin/finnowcast" almanac \
        --place Quincy --date 06-21)
  status=$?
  if [ "$status" -ne 0 ] || [ "$out" != "$expected" ]; then
    cli_fail "PREFIX=$prefix: the installed program gave status $status and:"
    printf '%s\n' "$out"
  fi
  run_make uninstall DESTDIR="$root"
  left=$(find "$root" -mindepth 1)
  [ -z "$left" ] || cli_fail "PREFIX=$prefix: make uninstall left: $left"
  rm -rf "$root" && mkdir "$root"
done

cli_finish
