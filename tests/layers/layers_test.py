"""Checks that includes point one way, and that time and chance come from their one source each."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

FEATURES = ["ui/hud", "slots", "village", "combat", "social", "shop", "tutorial", "analytics"]
LAYERS = [["engine"], ["platform"], ["analytics/telemetry"], ["core"], ["backend"], ["ui"], FEATURES, ["app"]]
RANKS = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}

# What is banned, what to use instead, and the paths where it is at home.
BANNED = [
    (r"(system|steady|high_resolution)_clock::now|\b(gettimeofday|clock_gettime|SDL_GetTicks\w*)\(|std::time\(",
     "time comes from the injected clock",
     ["src/engine/base/clock.cpp", "src/platform/desktop/", "server/host.cpp", "tools/playtest/session/cpu_timer.h"]),
    (r"\b(sleep_for|sleep_until|usleep|nanosleep|sleep|SDL_Delay)\(",
     "wait with Delay or WaitUntil",
     ["src/engine/base/clock.cpp"]),
    (r"\b(s?rand|drand48)\(|random_device|mt19937|default_random_engine",
     "chance comes from the seeded generator",
     ["src/engine/base/random.cpp", "src/app/desktop/", "server/host.cpp", "server/support/random.h"]),
    (r"#include <(SDL|curl/|boost/(beast|asio))",
     "the game reaches the system through engine/ and platform/",
     ["src/engine/", "src/platform/desktop/", "server/net/"]),
    (r'#include "platform/desktop/',
     "a port to another system replaces only the desktop folders",
     ["src/platform/desktop/", "src/app/desktop/"]),
]


def layer_of(path):
    return max((folder for folder in RANKS if path.startswith(folder + "/")), key=len, default=None)


def may_include(source, header):
    if source.startswith("server/") or header.startswith("server/"):
        return header.startswith("server/") and source.startswith(("server/", "src/app/")) or "/" not in header
    own, other = layer_of(source.removeprefix("src/")), layer_of(header)
    return own is not None and other is not None and RANKS[other] <= RANKS[own]


def problems_in(source, line):
    include = re.match(r'#include "(.+)"', line)
    if include and not may_include(source, include[1]):
        yield f"{include[1]} is not of this layer or one below it"
    for pattern, reason, homes in BANNED:
        found = re.search(pattern, line.split("//")[0])
        if found and not source.startswith(tuple(homes)):
            yield f"{found[0]} is banned here: {reason}"


def main():
    files = sorted(path for folder in ("src", "server") for path in (ROOT / folder).rglob("*")
                   if path.suffix in (".h", ".cpp"))
    problems = [f"{path.relative_to(ROOT)}:{number}: {problem}"
                for path in files
                for number, line in enumerate(path.read_text().splitlines(), 1)
                for problem in problems_in(str(path.relative_to(ROOT)), line)]
    print(*problems, f"{len(files)} files, {len(problems)} problems", sep="\n")
    return 1 if problems or not files else 0


if __name__ == "__main__":
    sys.exit(main())
