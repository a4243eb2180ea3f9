#!/usr/bin/env bash
# Checks that dependencies between the folders of src/ point one way. The rules are
# src/layering.txt, one "folder: used used ..." line a folder, each below everything it uses;
# the build links every fc_<folder> from the same lines. Fails when
#   - a folder of src/ (other than app/) has no line, or a line names an unknown folder,
#   - a line uses a folder that stands below it (the list would no longer point one way),
#   - a quoted include of a folder's sources (at any depth) names a folder it may not use,
#   - a library links an fc_ library of a folder it may not use (MODULE_LINKS, the file the
#     build writes: one "folder:lib;lib;..." line per library, as configured),
#   - term/ includes the graphics library's state (gfx/graphics.h).
#
#   check_layering.sh SRC_DIR [MODULE_LINKS]
set -u
src=${1:?usage: check_layering.sh SRC_DIR [MODULE_LINKS]}
links=${2:-}
rules=$src/layering.txt

failures=0
fail() {
  echo "layering: $*" >&2
  failures=$((failures + 1))
}

declare -A allowed=()  # folder -> what it may use
declare -A rank=()     # folder -> its line's position: a folder uses only lower ranks
if [[ ! -r $rules ]]; then
  echo "layering: no rules at $rules" >&2
  exit 1
fi
n=0
while IFS= read -r line || [[ -n $line ]]; do
  [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
  if [[ ! $line =~ ^([a-z_]+):(.*)$ ]]; then
    fail "layering.txt: not a \"folder: used ...\" line: $line"
    continue
  fi
  folder=${BASH_REMATCH[1]}
  if [[ -n ${rank[$folder]+set} ]]; then
    fail "layering.txt: $folder/ has two lines"
    continue
  fi
  allowed[$folder]=$(echo ${BASH_REMATCH[2]})
  rank[$folder]=$((n++))
done <"$rules"

for folder in "${!allowed[@]}"; do
  for used in ${allowed[$folder]}; do
    if [[ -z ${rank[$used]+set} ]]; then
      fail "layering.txt: $folder/ uses $used/, which has no line"
    elif ((rank[$used] >= rank[$folder])); then
      fail "layering.txt: $folder/ uses $used/, which stands below it: the list must point one way"
    fi
  done
done

may_use() {  # folder used
  [[ $1 == app || $1 == "$2" ]] && return 0
  local a
  for a in ${allowed[$1]-}; do [[ $a == "$2" ]] && return 0; done
  return 1
}

for dir in "$src"/*/; do
  folder=$(basename "$dir")
  if [[ $folder != app && -z ${allowed[$folder]+set} ]]; then
    fail "src/$folder/ has no line in src/layering.txt"
    continue
  fi
  while IFS= read -r hit; do
    file=${hit%%:*}
    [[ ${hit#*:} =~ \"([^\"]+)\" ]] || continue
    target=${BASH_REMATCH[1]}
    used=${target%%/*}
    [[ $target == */* && -d $src/$used ]] || continue
    may_use "$folder" "$used" || fail "${file#"$src"/} includes $target: $folder/ may not use $used/"
    if [[ $folder == term && $target == gfx/graphics.h ]]; then
      fail "${file#"$src"/} includes gfx/graphics.h: the terminal shows frames through display/"
    fi
  done < <(grep -rHE --include='*.h' --include='*.cpp' \
             '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$dir")
done

if [[ -n $links ]]; then
  if [[ ! -r $links ]]; then
    fail "no link lists at $links"
  else
    while IFS= read -r line; do
      folder=${line%%:*}
      for lib in $(tr ';' ' ' <<<"${line#*:}"); do
        [[ $lib == fc_* ]] || continue
        used=${lib#fc_}
        may_use "$folder" "$used" || fail "fc_$folder links $lib: $folder/ may not use $used/"
      done
    done <"$links"
  fi
fi

if ((failures > 0)); then
  echo "layering: $failures violation(s)" >&2
  exit 1
fi
echo "layering: every dependency points down"
