#!/usr/bin/env bash
# Checks that dependencies between the folders of src/ point one way (DESIGN.md, Layout):
# every quoted include of a folder's sources, and every library its fc_<folder> links, must
# name the folder itself or one of the folders it may use. Also: term/ never includes the
# graphics library's state (gfx/graphics.h), and astro/ is pure.
#
#   check_layering.sh SRC_DIR [MODULE_LINKS]
#
# MODULE_LINKS is the file the build writes, one "folder: lib;lib;..." line per library.
set -u
src=${1:?usage: check_layering.sh SRC_DIR [MODULE_LINKS]}
links=${2:-}

# What each folder may use besides itself. app/ may use everything.
declare -A allowed=(
  [pc]=""
  [gfx]=""
  [state]=""
  [display]="gfx pc"
  [term]="display gfx pc"
  [astro]="pc"
  [model]="astro pc"
  [textui]="pc state"
  [print]="textui gfx pc state"
  [names]=""
  [world]="names pc"
  [places]="textui print pc state names"  # the profile keeps the printer choice (PrinterState)
  [dates]="textui pc state"
  [chart]="model astro print textui gfx pc state"
  [forecast]="model astro pc"
  [export]="forecast model astro pc"
  [paper]="forecast model export pc"
  [shell]="chart places dates print model astro textui gfx pc state"
)

failures=0
fail() {
  echo "layering: $*" >&2
  failures=$((failures + 1))
}

may_use() {  # folder used
  [[ $1 == app || $1 == "$2" ]] && return 0
  local a
  for a in ${allowed[$1]-}; do [[ $a == "$2" ]] && return 0; done
  return 1
}

for dir in "$src"/*/; do
  folder=$(basename "$dir")
  if [[ $folder != app && -z ${allowed[$folder]+set} ]]; then
    fail "src/$folder/ has no place in the layering; add it to $(basename "$0")"
    continue
  fi
  while IFS= read -r hit; do
    file=${hit%%:*}
    target=$(sed -E 's/^[^"]*"([^"]+)".*/\1/' <<<"${hit#*:}")
    used=${target%%/*}
    [[ $target == */* && -d $src/$used ]] || continue
    may_use "$folder" "$used" || fail "${file#"$src"/} includes $target: $folder/ may not use $used/"
    if [[ $folder == term && $target == gfx/graphics.h ]]; then
      fail "${file#"$src"/} includes gfx/graphics.h: the terminal shows frames through display/"
    fi
  done < <(grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$dir"*.h "$dir"*.cpp 2>/dev/null)
done

if [[ -n $links ]]; then
  while IFS= read -r line; do
    folder=${line%%:*}
    for lib in $(tr ';' ' ' <<<"${line#*:}"); do
      [[ $lib == fc_* ]] || continue
      used=${lib#fc_}
      may_use "$folder" "$used" || fail "fc_$folder links $lib: $folder/ may not use $used/"
    done
  done <"$links"
fi

if ((failures > 0)); then
  echo "layering: $failures violation(s)" >&2
  exit 1
fi
echo "layering: every dependency points down"
