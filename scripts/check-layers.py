#!/usr/bin/env python3
"""Checks the include graph of the library's layers and of the application built on it.

- A file of a layer includes headers of its own layer or of the layers below it only.
- A public header includes no private header (a header whose name ends in _p.h).
- The application (app/, charts/, examples/) includes the library's public headers only, each
  as <VTLQtLib/NAME.h>.

Prints one line per problem, "file:line: what is wrong", and exits 1 when there is any.
"""
import pathlib
import re
import sys

# Folders from the bottom up; a file may include headers of its folder's rank or below.
LAYERS = [("resources",), ("runtime",), ("controls", "controls/itemviews"), ("library",)]
APPLICATION = ("app", "charts", "examples")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def layer_headers(root):
    """Maps each library header's file name to the rank of its layer."""
    ranks = {}
    for rank, folders in enumerate(LAYERS):
        for folder in folders:
            for header in (root / folder).glob("*.h"):
                ranks[header.name] = rank
    return ranks


def includes(path):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1), match.group(2)


def is_private(name):
    return name.endswith("_p.h")


def check_layer_file(path, rank, ranks, problems):
    for number, _, name in includes(path):
        included_rank = ranks.get(name)
        where = f"{path}:{number}"
        if included_rank is not None and included_rank > rank:
            problems.append(f"{where}: includes {name} of the layer above ({LAYERS[included_rank][0]}/)")
        if path.suffix == ".h" and not is_private(path.name) and is_private(name):
            problems.append(f"{where}: public header includes the private header {name}")


def check_application_file(path, ranks, problems):
    for number, bracket, name in includes(path):
        where = f"{path}:{number}"
        prefixed = name.startswith("VTLQtLib/")
        header = name[len("VTLQtLib/"):] if prefixed else name
        if header not in ranks:
            continue
        if is_private(header):
            problems.append(f"{where}: the application includes the private header {header}")
        elif not (prefixed and bracket == "<"):
            problems.append(f"{where}: include the library as <VTLQtLib/{header}>")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    ranks = layer_headers(root)
    problems = []
    for rank, folders in enumerate(LAYERS):
        for folder in folders:
            for path in sorted((root / folder).glob("*.[ch]*")):
                check_layer_file(path, rank, ranks, problems)
    for folder in APPLICATION:
        for path in sorted((root / folder).rglob("*.[ch]*")):
            if path.suffix in (".h", ".cpp"):
                check_application_file(path, ranks, problems)
    for problem in problems:
        print(problem.replace(str(root) + "/", ""))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
