#!/usr/bin/env bash
# cmake/ClangTidy.py remembers the files that passed: a file whose finding was marked NOLINT passes,
# and once the NOLINT goes it must be read again and the finding reported.
#   clang-tidy-cache.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir="$1" work="$2"
rm -rf "$work"
mkdir -p "$work/probe" "$work/build"
probe="$work/probe/Probe.cpp"
cat >"$probe" <<'CPP'
int Probe() {
    int* value = nullptr;
    return *value; // NOLINT
}
CPP
cat >"$work/build/compile_commands.json" <<JSON
[{"directory": "$work/probe", "file": "$probe",
  "arguments": ["c++", "-std=c++17", "-c", "$probe", "-o", "$work/probe/Probe.o"]}]
JSON
tidy() { python3 "$source_dir/cmake/ClangTidy.py" "$work/build" 1 "$work/probe"; }

tidy || { echo "a finding marked NOLINT was reported"; exit 1; }
sed -i 's| // NOLINT||' "$probe"
if tidy; then
    echo "the finding left once its NOLINT went was not reported"
    exit 1
fi
