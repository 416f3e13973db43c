#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of harlowe-preamp, driven as bash-completion drives it: a table of
# command lines (the cursor at the end) and the words offered.
# Usage: completion_test.sh COMPLETION_FILE
set -u
[ -r /usr/share/bash-completion/bash_completion ] || {
  echo "skipped: no bash-completion (scripts/install-deps.sh installs it)"
  exit 77
}
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1090
source "$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
touch guitar.pmprf other.pmprf guitar.json notes.txt

passed=0
failed=0
offered() { # the command line; prints the sorted offers, one line
  COMP_LINE=$1
  COMP_POINT=${#COMP_LINE}
  read -r -a COMP_WORDS <<<"$COMP_LINE"
  [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _harlowe_preamp harlowe-preamp "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}
expect() { # command line, expected offers (sorted, blank-separated)
  local got
  got=$(offered "$1")
  if [ "$got" = "$2" ]; then passed=$((passed + 1)); else
    failed=$((failed + 1))
    echo "FAILED: '$1' offers '$got', not '$2'"
  fi
}

expect "harlowe-preamp " "backup diff dump export history import info library ports restore setlist try"
expect "harlowe-preamp d" "diff dump"
expect "harlowe-preamp --port /dev/null i" "import info"
expect "harlowe-preamp dump --pro" "--profile"
expect "harlowe-preamp dump --profile " "both factory user"
expect "harlowe-preamp dump --format " "json text"
expect "harlowe-preamp backup --f" "--factory"
expect "harlowe-preamp info --f" ""
expect "harlowe-preamp --ver" "--verbose --version"
expect "harlowe-preamp backup " "guitar.pmprf other.pmprf"
expect "harlowe-preamp backup guitar.pmprf " ""
expect "harlowe-preamp export g" "guitar.pmprf"
expect "harlowe-preamp import " "guitar.json"
expect "harlowe-preamp import guitar.json " "guitar.pmprf other.pmprf"
expect "harlowe-preamp diff " "factory guitar.pmprf other.pmprf user"
expect "harlowe-preamp diff user f" "factory"
expect "harlowe-preamp diff user factory " ""
expect "harlowe-preamp try " ""
expect "harlowe-preamp t" "try"
expect "harlowe-preamp history " "list name restore show"
expect "harlowe-preamp history list " ""
expect "harlowe-preamp restore --no-sn" "--no-snapshot"
expect "harlowe-preamp library " "add export import list remove show"
expect "harlowe-preamp setlist " "add create list move remove rename show"
expect "harlowe-preamp setlist add Gig Slide --a" "--at"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
