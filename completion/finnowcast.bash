# Bash completion of finnowcast: its commands, each command's options, the values of options
# that take one of a few words, printer models and file names. Everything comes from the
# program's own help and lists, so a new command or option completes without a change here.

_finnowcast_commands() {
  "$1" --help 2>/dev/null | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'
}

_finnowcast() {
  local cur="${COMP_WORDS[COMP_CWORD]}" prev="${COMP_WORDS[COMP_CWORD - 1]}"
  local prog="${COMP_WORDS[0]}"
  COMPREPLY=()
  if [ "$COMP_CWORD" -eq 1 ]; then
    mapfile -t COMPREPLY < <(compgen -W "$(_finnowcast_commands "$prog") help --help --version" \
                                      -- "$cur")
    return
  fi
  local command="${COMP_WORDS[1]}"
  if [ "$command" = help ]; then
    [ "$COMP_CWORD" -eq 2 ] &&
      mapfile -t COMPREPLY < <(compgen -W "$(_finnowcast_commands "$prog")" -- "$cur")
    return
  fi
  case "$command" in -*) return ;; esac
  local usage
  usage=$("$prog" "$command" --help 2>/dev/null) || return
  # The value of the option before the word: the placeholder of its row ("--model MODEL").
  local value=""
  if [[ "$prev" == --* ]]; then
    value=$(sed -n "s/^  $prev \([^ ]*\) .*/\1/p" <<<"$usage" | head -n 1)
  fi
  case "$value" in
    "") ;;
    *"|"*)
      mapfile -t COMPREPLY < <(compgen -W "${value//|/ }" -- "$cur")
      return ;;
    MODEL)
      # The models' names, quoted for the shell: part of a name chooses the model.
      local name
      while IFS= read -r name; do
        [[ "$name" == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$name")")
      done < <("$prog" print --list-models 2>/dev/null | sed 's/^ *[0-9]*  //')
      return ;;
    FILE)
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return ;;
    *)
      return ;;  # a number, a date or a name: nothing to offer
  esac
  mapfile -t COMPREPLY < <(compgen -W "$(sed -n 's/^  \(--[a-z][a-z-]*\).*/\1/p' <<<"$usage")" \
                                    -- "$cur")
}

complete -F _finnowcast finnowcast
