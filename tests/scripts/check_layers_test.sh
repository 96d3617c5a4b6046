#!/usr/bin/env bash
# The layering check on small source trees of three layers (low < mid < top): a tree that
# keeps to its layers passes, and each kind of fault fails it, named by file and include.
#   check_layers_test.sh <path of check_layers.sh>
set -uo pipefail
checker="$1"
# shellcheck source=tests/scripts/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

report_failure() {
  echo "FAIL [$case_name]: $1"
  echo "  exit $rc; said:"
  sed 's/^/    /' "$tree.out"
}

# A tree that keeps to its layers: each file includes its own layer, the ones below, the
# standard library, and (in ui/ only) Qt and lower widgets.
clean_tree() {
  tree="$work/$1"
  mkdir -p "$tree/low/ui" "$tree/mid/ui" "$tree/top/ui"
  printf '#include <string>\n' >"$tree/low/base.h"
  printf '#include "low/base.h"\n#include "mid/rules.h"\n' >"$tree/mid/rules.cpp"
  printf '#include "low/base.h"\n' >"$tree/mid/rules.h"
  printf '#include <QWidget>\n#include "low/base.h"\n' >"$tree/low/ui/view.h"
  printf '#include <QLabel>\n#include "low/ui/view.h"\n#include "mid/rules.h"\n' \
    >"$tree/mid/ui/panel.h"
  printf '#include "mid/ui/panel.h"\n#include "top/editor.h"\n' >"$tree/top/ui/window.cpp"
  printf '#include "mid/rules.h"\n' >"$tree/top/editor.h"
}

# run <case> <file> <line to add>: the clean tree with one line added to one file.
run() {
  case_name="$1"
  clean_tree "$1"
  if [ -n "${2:-}" ]; then printf '%s\n' "$3" >>"$tree/$2"; fi
  bash "$checker" "$tree" low mid top >"$tree.out" 2>&1
  rc=$?
}

fails_naming() {  # fails_naming <file> <include>
  [ "$rc" -eq 1 ] && grep -qF "$tree/$1:" "$tree.out" && grep -qF "$2" "$tree.out"
}

run clean
check "a tree that keeps to its layers passes" [ "$rc" -eq 0 ]
check "and says nothing" [ ! -s "$tree.out" ]

run upward mid/rules.h '#include "top/editor.h"'
check "an include of a higher layer fails" fails_naming mid/rules.h '"top/editor.h"'
check "and says which layer lies above which" grep -qF "top lies above mid" "$tree.out"
check "only that file is named" [ "$(wc -l <"$tree.out")" -eq 1 ]

run upward_widget mid/ui/panel.h '#include "top/ui/window.h"'
check "a widget including a higher layer's widget fails" fails_naming mid/ui/panel.h \
  '"top/ui/window.h"'

run rule_includes_widget mid/rules.cpp '#include "low/ui/view.h"'
check "a rule file including a widget header fails" fails_naming mid/rules.cpp '"low/ui/view.h"'

run rule_includes_qt top/editor.h '#include <QString>'
check "a rule file including Qt fails" fails_naming top/editor.h '<QString>'

run unknown_folder low/base.h '#include "elsewhere/thing.h"'
check "an include of a folder that is no layer fails" fails_naming low/base.h \
  '"elsewhere/thing.h"'

run stray_file
mkdir -p "$tree/mid/deeper"
printf '#include "low/base.h"\n' >"$tree/mid/deeper/odd.h"
bash "$checker" "$tree" low mid top >"$tree.out" 2>&1
rc=$?
check "a file outside the layers' folders fails" fails_naming mid/deeper/odd.h "no layer"

finish
