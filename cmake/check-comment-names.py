#!/usr/bin/env python3
"""Fails when a comment names, in backticks, something that the code no longer has.

A comment's `Name` is a promise to the reader that the name exists. Every identifier inside backticks in a `//`
comment of a tracked C++ file must appear somewhere in the code of the tree, outside comments (string texts count,
since a comment may quote a file name or a message). Names that only a dependency has are written without backticks.

    cmake/check-comment-names.py
"""

import re
import subprocess
import sys

COMMENT = re.compile(r"//+(.*)$")
QUOTED = re.compile(r"`([^`]+)`")
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")


def source_files():
    listed = subprocess.check_output(["git", "ls-files", "-z", "*.h", "*.cpp"], text=True)
    return [name for name in listed.split("\0") if name]


def split_line(line):
    """The code of a line and its comment, if it has one."""
    comment = COMMENT.search(line)
    if not comment:
        return line, ""
    return line[: comment.start()], comment.group(1)


def main():
    known = set()
    quoted = []
    for path in source_files():
        with open(path, encoding="utf-8", errors="replace") as file:
            for number, line in enumerate(file, 1):
                code, comment = split_line(line)
                known.update(IDENTIFIER.findall(code))
                quoted.extend((path, number, text) for text in QUOTED.findall(comment))

    missing = [
        (path, number, name)
        for path, number, text in quoted
        for name in IDENTIFIER.findall(text)
        if name not in known
    ]
    for path, number, name in missing:
        print(f"{path}:{number}: `{name}` is named in a comment but not in the code", file=sys.stderr)
    print(f"{len(quoted)} names in comments checked, {len(missing)} missing")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
