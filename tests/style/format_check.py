"""The tracked C++ files are laid out as .clang-format says.

Exits 0 when every file is formatted, 1 naming the first file that is not (and how to fix it),
and 77 (a skip) when clang-format 14 or the git checkout it reads the file list from is missing:
another clang-format version lays the same code out differently.
"""

import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

SKIP = 77
ROOT = Path(os.environ.get("SELENAR_SOURCE_DIR", Path(__file__).resolve().parents[2]))


def clang_format():
    for name in ("clang-format-14", "clang-format"):
        program = shutil.which(name)
        if not program:
            continue
        version = subprocess.run([program, "--version"], capture_output=True, text=True).stdout
        if re.search(r"version 14\.", version):
            return program
    return None


def tracked_files():
    if not shutil.which("git"):
        return None
    listed = subprocess.run(["git", "-C", str(ROOT), "ls-files", "-z", "--", "*.cpp", "*.h"],
                            capture_output=True)
    if listed.returncode != 0:
        return None
    return [name for name in listed.stdout.decode().split("\0") if name]


def main():
    program = clang_format()
    if not program:
        print("skipped: clang-format 14 is not installed (scripts/install-deps installs it)")
        return SKIP
    files = tracked_files()
    if files is None:
        print(f"skipped: {ROOT} is not a git checkout, so there is no list of tracked files")
        return SKIP
    # Deleted but not yet committed files are still listed; they have nothing to check.
    files = [name for name in files if (ROOT / name).is_file()]
    checked = subprocess.run([program, "--dry-run", "--Werror", *files], cwd=ROOT, capture_output=True, text=True)
    if checked.returncode == 0:
        print(f"{len(files)} files formatted as .clang-format says")
        return 0
    first = re.search(r"^(.+?):\d+:\d+: (?:error|warning):", checked.stderr, re.MULTILINE)
    name = first.group(1) if first else "(clang-format named no file)"
    print(f"{name} is not formatted as .clang-format says; run: clang-format-14 -i {name}")
    print(checked.stderr[:4000], end="")
    return 1


if __name__ == "__main__":
    sys.exit(main())
