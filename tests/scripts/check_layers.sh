#!/usr/bin/env bash
# Fails when an include runs up the layers of the source tree, naming the file and the include.
#   check_layers.sh <source folder> <layer>...     the layers from the bottom up
# Each folder of the source is a layer and may include its own headers and those of the
# layers below it. A rule file (directly in its layer's folder) includes neither a widget
# header (a ui/ folder's) nor Qt; a widget file in <layer>/ui/ may include the widgets and
# the rules of its own layer and of the layers below.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: check_layers.sh <source folder> <layer>..." >&2
  exit 2
fi
src="${1%/}"
shift
cd "$src"
mapfile -t files < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's#^\./##' | sort)
if [ "${#files[@]}" -eq 0 ]; then
  echo "no sources in $src" >&2
  exit 2
fi
# grep finds nothing (status 1) in a tree without includes, which is no failure.
{ grep -Hn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "${files[@]}" || [ $? -eq 1 ]; } |
  awk -v layers="$*" -v src="$src" '
    BEGIN {
      n = split(layers, order, " ")
      for (i = 1; i <= n; ++i) rank[order[i]] = i
    }
    function fail(file, line, why) {
      printf "%s/%s:%s: %s\n", src, file, line, why
      bad = 1
    }
    {
      # file:line:text
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2)
      line = rest; sub(/:.*/, "", line)
      text = substr(rest, length(line) + 2)
      split(file, parts, "/")
      layer = parts[1]
      ui = parts[2] == "ui" && length(parts) == 3
      if (!(layer in rank) || (length(parts) > 2 && !ui)) {
        if (!(file in told)) fail(file, line, "lies in no layer (" layers ")")
        told[file] = 1
        next
      }
      if (match(text, /<[^>]*>/)) {
        header = substr(text, RSTART + 1, RLENGTH - 2)
        if (!ui && header ~ /^Q/) fail(file, line, "includes <" header ">: Qt belongs in " layer "/ui/")
        next
      }
      if (!match(text, /"[^"]*"/)) next
      header = substr(text, RSTART + 1, RLENGTH - 2)
      split(header, to, "/")
      if (!(to[1] in rank)) {
        fail(file, line, "includes \"" header "\", which lies in no layer")
      } else if (rank[to[1]] > rank[layer]) {
        fail(file, line, "includes \"" header "\": " to[1] " lies above " layer)
      } else if (!ui && to[2] == "ui") {
        fail(file, line, "includes \"" header "\": a rule file includes no widget header")
      }
    }
    END { exit bad }
  '
