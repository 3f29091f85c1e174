#!/usr/bin/env python3
"""Runs or checks every command line that a document shows in its indented blocks, so the
documents cannot drift from the programs and scripts they describe.

    scripts/check-documented-commands.py --build build docs/TESTING.md

- build/bin/PROGRAM ARGS: run with the documented arguments, in a data folder of its own, for a
  few seconds; it must end well or still be running (a server) by then, not refuse its arguments.
- build-asan/..., build-bench/...: programs of other builds; the program must be one the project
  builds.
- scripts/..., fuzz/..., bench/...: the script must exist and be valid shell, and name every option
  the line gives it (the options after --gtest go to the test programs).
- cmake --preset NAME, cmake --build --preset NAME: the preset must exist.
Anything else (Xvfb, export, ImageMagick) is another program's, and passed over.
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RUN_SECONDS = 3


def command_lines(document):
    """The command lines of the document's indented blocks, without comments and '&'."""
    lines = []
    previous_blank = True
    in_block = False
    with open(document, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if line.startswith("    ") and (in_block or previous_blank):
                in_block = True
                text = line.strip()
                if " #" in text:
                    text = text[: text.index(" #")].rstrip()
                if text.endswith("&") and not text.endswith("&&"):
                    text = text[:-1].rstrip()
                if text:
                    lines.append((number, text))
            else:
                in_block = False
            previous_blank = not line.strip()
    return lines


def words_of(text):
    try:
        words = shlex.split(text)
    except ValueError:
        return []   # not a shell line (an example of code)
    while words and re.match(r"^[A-Z_][A-Z0-9_]*=", words[0]):
        words.pop(0)
    return words


def options_of(args):
    options = []
    for a in args:
        if a.startswith("--gtest") or a.startswith("--benchmark"):
            break
        if a.startswith("--"):
            options.append(a.split("=")[0])
    return options


def built_programs():
    names = set()
    for folder, _, files in os.walk(ROOT):
        if any(part in folder for part in ("/build", "/.git")):
            continue
        if "CMakeLists.txt" in files:
            with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as f:
                names.update(re.findall(r"add_executable\(\s*([\w-]+)", f.read()))
    tests = os.path.join(ROOT, "tests")
    names.update("test_" + d for d in os.listdir(tests) if os.path.isdir(os.path.join(tests, d)))
    return names


def check_run(build, words):
    program = os.path.join(build, "bin", os.path.basename(words[0]))
    if not os.path.isfile(program):
        return f"{words[0]} is not built"
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, Q40_DATA_HOME=home, QT_QPA_PLATFORM="offscreen")
        try:
            done = subprocess.run([program] + words[1:], cwd=ROOT, env=env, capture_output=True, text=True,
                                  timeout=RUN_SECONDS)
        except subprocess.TimeoutExpired:
            return None   # a server still serving: it took its arguments
    if done.returncode != 0:
        return f"exited with {done.returncode}: {(done.stderr or done.stdout).strip()[:300]}"
    return None


def check_script(words):
    path = os.path.join(ROOT, words[0])
    if not os.path.isfile(path) or not os.access(path, os.X_OK):
        return f"{words[0]} is not an executable script"
    if subprocess.run(["bash", "-n", path], capture_output=True).returncode != 0:
        return f"{words[0]} is not valid shell"
    with open(path, encoding="utf-8") as f:
        body = f.read()
    missing = [o for o in options_of(words[1:]) if o not in body]
    return f"{words[0]} takes no {', '.join(missing)}" if missing else None


def check_cmake(words):
    with open(os.path.join(ROOT, "CMakePresets.json"), encoding="utf-8") as f:
        presets = json.load(f)
    kind = "buildPresets" if "--build" in words else "configurePresets"
    name = words[words.index("--preset") + 1]
    if name not in {p["name"] for p in presets.get(kind, [])}:
        return f"no {kind[:-1]} named {name}"
    return None


def check(build, text, programs):
    """What is wrong with the line, and whether it named anything of the project's."""
    problems = []
    for part in text.split("&&"):
        words = words_of(part.strip())
        if not words:
            continue
        head = words[0]
        if head.startswith("build/bin/"):
            problems.append(check_run(build, words))
        elif re.match(r"^build-\w+/bin/", head):
            name = os.path.basename(head)
            problems.append(None if name in programs else f"{name} is not a program of the project")
        elif head.startswith(("scripts/", "fuzz/", "bench/", "./")):
            problems.append(check_script(words))
        elif head == "cmake" and "--preset" in words:
            problems.append(check_cmake(words))
    return [p for p in problems if p], bool(problems)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the build folder whose bin/ holds the programs")
    parser.add_argument("documents", nargs="+")
    args = parser.parse_args()
    programs = built_programs()
    failed = 0
    checked = 0
    for document in args.documents:
        for number, text in command_lines(os.path.join(ROOT, document)):
            problems, ours = check(os.path.abspath(args.build), text, programs)
            checked += ours
            for p in problems:
                failed += 1
                print(f"{document}:{number}: {text}\n    {p}")
    print(f"{checked} documented command lines checked, {failed} problems")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
