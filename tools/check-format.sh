#!/usr/bin/env bash
# Names each of our C++ files that clang-format would lay out otherwise, and fails if there is one. Changes nothing:
# `git clang-format` or `clang-format -i FILE` does that.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

if ! command -v clang-format > /dev/null; then
    echo "There is no clang-format here, so the layout is not checked."
    exit 77
fi
# Each version of clang-format lays out a little differently, and 14 formatted this tree.
version=$(clang-format --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
if [ "$version" != 14 ]; then
    echo "clang-format ${version:-?} would lay the tree out otherwise than 14 does, so it is not checked here."
    exit 77
fi

# New files count before they are tracked. A file deleted but not yet committed is tracked still, and has no layout to
# check.
list_sources() {
    { git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' 2> /dev/null ||
        find src tests tools -name '*.cpp' -print0 -o -name '*.h' -print0; } |
        while IFS= read -r -d '' file; do [ ! -f "$file" ] || printf '%s\0' "$file"; done
}

if ! report=$(list_sources | xargs -0 -n 40 -P 4 clang-format --dry-run 2>&1); then
    echo "clang-format could not check every file:"
    echo "$report"
    exit 1
fi
unformatted=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: .*\[-Wclang-format-violations\]$/\1/p' <<< "$report" | sort -u)
if [ -n "$unformatted" ]; then
    echo "These files are not laid out as .clang-format says; run clang-format -i on them:"
    echo "$unformatted"
    exit 1
fi
echo "Every C++ file is formatted."
