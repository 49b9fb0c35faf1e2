#!/usr/bin/env python3
"""Runs clang-tidy over a configured build's sources, or over those below the given folders."""

import argparse
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def sources_of(unit):
    """The files that a unity batch includes, or the unit itself."""
    if "/Unity/" not in unit:
        return [unit]
    return re.findall(r'#include "(.+)"', Path(unit).read_text())


def arguments_of(entry):
    """The unit's compiler flags without the precompiled header, so that nothing has to be built first."""
    command = re.sub(r"-Xclang -include(-pch)? -Xclang \S+|-Winvalid-pch|-fsanitize\S+| -o \S+| -c \S+", " ",
                     entry["command"])
    return [word.replace('\\"', '"') for word in command.split()[1:]]


def check(entry):
    result = subprocess.run(
        ["clang-tidy-19", "--quiet", f"--config-file={ROOT / '.clang-tidy'}", entry["file"], "--",
         *arguments_of(entry)],
        cwd=entry["directory"], capture_output=True, text=True)
    if result.returncode != 0:
        print(result.stdout or result.stderr, flush=True)
    return result.returncode == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path)
    parser.add_argument("folders", nargs="*", default=["src", "server", "tools", "tests"])
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_intermixed_args()

    wanted = tuple(str(ROOT / folder) for folder in options.folders)
    entries = [entry for entry in json.loads((options.build / "compile_commands.json").read_text())
               if any(source.startswith(wanted) for source in sources_of(entry["file"]))]
    with ThreadPoolExecutor(options.jobs) as pool:
        failed = list(pool.map(check, entries)).count(False)
    print(f"clang-tidy: {len(entries)} units, {failed} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
