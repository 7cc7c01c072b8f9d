#!/usr/bin/env python3
"""clang-tidy over the sources of the given folders, as the build compiles them.

    ClangTidy.py BUILD_DIR JOBS FOLDER...

A file's result is remembered under the hash of what clang-tidy would read (the preprocessed source,
every header included), the root .clang-tidy and clang-tidy's version, so an unchanged file is not
read again: a whole run takes minutes on two cores, a run after a small change seconds. Prints the
findings; exits 1 when there is one.
"""
import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys


def without_precompiled_header(entry):
    """The file's compile command without the build's precompiled header: the build's header is
    GCC's, which clang cannot read, and clang-tidy reads the file from its own includes alone."""
    words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    kept, skip = [], False
    for i, word in enumerate(words):
        if skip:
            skip = False
        elif word == "-include" and i + 1 < len(words) and words[i + 1].endswith("cmake_pch.hxx"):
            skip = True
        elif word != "-Winvalid-pch":
            kept.append(word)
    entry = dict(entry, arguments=kept)
    entry.pop("command", None)
    return entry


def preprocess_command(entry):
    """The file's compile command, made to print the preprocessed source instead of compiling. The
    comments stay in (-C): a NOLINT is a comment, and a file whose NOLINT went must be read again."""
    words = [w for w in entry["arguments"] if os.path.basename(w) != "ccache"]
    kept, skip = [], False
    for word in words:
        if skip:
            skip = False
        elif word in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif word not in ("-c", "-MD", "-MMD"):
            kept.append(word)
    return kept + ["-E", "-C"]


def main():
    build, jobs, folders = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    prefixes = tuple(os.path.join(root, folder) + os.sep for folder in folders)
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = list({e["file"]: without_precompiled_header(e) for e in json.load(f)
                        if e["file"].startswith(prefixes)}.values())
    # clang-tidy reads the commands from a database of its own, as written here.
    database = os.path.join(build, "clang-tidy")
    os.makedirs(database, exist_ok=True)
    with open(os.path.join(database, "compile_commands.json"), "w") as f:
        json.dump(entries, f, indent=1)
    version = subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True).stdout
    with open(os.path.join(root, ".clang-tidy"), "rb") as f:
        config = f.read()
    cache = os.path.join(build, "clang-tidy-passed")
    os.makedirs(cache, exist_ok=True)

    def check(entry):
        source = subprocess.run(preprocess_command(entry), cwd=entry["directory"], capture_output=True)
        key = hashlib.sha256(version.encode() + config + source.stdout).hexdigest()
        passed = os.path.join(cache, key)
        if source.returncode == 0 and os.path.exists(passed):
            return ""
        tidy = subprocess.run(["clang-tidy", "-p", database, "--quiet", entry["file"]],
                              capture_output=True, text=True)
        if tidy.returncode == 0 and "warning:" not in tidy.stdout:
            open(passed, "w").close()
            return ""
        return tidy.stdout or tidy.stderr or "clang-tidy failed on " + entry["file"] + "\n"

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        findings = [text for text in pool.map(check, entries) if text]
    sys.stdout.write("".join(findings))
    print("clang-tidy: %d files, %d with findings" % (len(entries), len(findings)))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
