#!/usr/bin/env bash
# The source tree tracks no output of a run: no report (.pdt), figure (.pzk)
# or CSV file outside the page templates and the test fixtures, and nothing
# of the folder Testing/ that a ctest run in the source tree writes (its
# logs). A run writes hundreds of them into its work folder; one inside the
# source tree is easily taken in by a commit.
# usage: tracked_files_test.sh SOURCE_FOLDER   (exit 77, skipped, outside a git checkout)
set -uo pipefail
cd "${1:?source folder}" || exit 1
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || exit 77
outputs=$(git ls-files -z | tr '\0' '\n' |
  grep -iE '\.(pdt|pzk|csv)$|^Testing/|(^|/)Testing/Temporary/' |
  grep -vE '^(resources/templates|tests/fixtures)/')
if [[ -n $outputs ]]; then
  echo "The source tree tracks $(wc -l <<<"$outputs") outputs of a run, e.g.:"
  head -5 <<<"$outputs"
  exit 1
fi
