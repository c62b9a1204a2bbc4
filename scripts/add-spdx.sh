#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# Puts the licence identifier and the copyright line at the top of every source, script, CMake
# file and data template that git tracks and that has none yet. Running it again changes
# nothing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

licence="SPDX-License-Identifier: GPL-3.0-or-later"
copyright="Copyright 2026 Krivona developers"

# Prints the two lines as comments in the file's syntax; nothing for files it leaves alone.
header_for() {
  local file=$1 id=$licence
  case $file in
    *.metainfo.xml.in) id="SPDX-License-Identifier: FSFAP" ;;  # AppStream metadata's own licence
  esac
  case $file in
    *.cpp | *.h | *.h.in) printf '// %s\n// %s\n' "$id" "$copyright" ;;
    *.sh | .ci/run | *CMakeLists.txt | *.cmake | *.desktop.in | *.supp)
      printf '# %s\n# %s\n' "$id" "$copyright" ;;
    *.xml.in | *.svg) printf '<!-- %s -->\n<!-- %s -->\n' "$id" "$copyright" ;;
    *.1.in) printf '.\\" %s\n.\\" %s\n' "$id" "$copyright" ;;
  esac
}

# A blank line parts the two lines from what follows, except in roff, where it would be output.
separator_for() {
  case $1 in
    *.1.in) ;;
    *) printf '\n' ;;
  esac
}

# The whole run is one function, read before it starts: the script may rewrite itself.
main() {
  changed=0
  while IFS= read -r file; do
    header=$(header_for "$file")
    [[ -n $header ]] || continue
    if head -n 5 "$file" | grep -q 'SPDX-License-Identifier'; then continue; fi
    first=$(head -n 1 "$file")
    tmp=$(mktemp)
    # A shebang or an XML declaration has to stay the first line.
    if [[ $first == '#!'* || $first == '<?xml'* ]]; then
      { printf '%s\n%s\n' "$first" "$header"; separator_for "$file"; tail -n +2 "$file"; } >"$tmp"
    else
      { printf '%s\n' "$header"; separator_for "$file"; cat "$file"; } >"$tmp"
    fi
    cat "$tmp" >"$file"  # keeps the file's mode
    rm -f "$tmp"
    echo "add-spdx.sh: $file"
    changed=$((changed + 1))
  done < <(git ls-files)
  echo "add-spdx.sh: $changed files changed"
}

main "$@"; exit
