"""The command blocks of README.md and docs/*.md, each with the kind its marker gives it.

Every fenced or indented block is preceded by a marker, an HTML comment that the rendered page
does not show, saying how the block is held to the program:

    <!-- doc-block: KIND [ARGUMENT...] -->

  output            "$ command" lines, each followed by its exact output; run here
  recipe HOST       a waybar, polybar or i3blocks module whose command is run here
  usage PROGRAM     lines of PROGRAM --help's usage (selenar, scripts/make-deb)
  ctest             ctest command lines, listed here with -N
  bundle-layout     the bundle's files, compared with the built bundle
  settings          a settings file, read by selenar --print here
  json              a JSON document, parsed here
  run-by FILE...    commands that the named test or script of the tree runs
  desktop           an example that needs a whole desktop (real panels)
  text              no command: a tree, a diagram, a log line, a server's configuration

    python3 tests/docs/doc_blocks.py list           prints every block with its kind
    python3 tests/docs/doc_blocks.py commands KIND  prints the command lines of that kind's blocks
"""

from __future__ import annotations

import re
import sys
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
MARKER = re.compile(r"^\s*<!-- doc-block: (.*?) -->\s*$")
KINDS = {"output", "recipe", "usage", "ctest", "bundle-layout", "settings", "json", "run-by", "desktop", "text"}


@dataclass
class Block:
    page: str
    line: int            # of the block's first line, 1-based
    kind: str | None     # None: no marker
    arguments: list[str]
    language: str
    text: str

    def where(self) -> str:
        return f"{self.page}:{self.line}"


def pages(root: Path = ROOT) -> list[Path]:
    return [root / "README.md"] + sorted((root / "docs").glob("*.md"))


def blocks_of(path: Path, root: Path = ROOT) -> list[Block]:
    lines = path.read_text(encoding="utf-8").split("\n")
    found = []
    marker = None
    previous_blank = True
    i = 0
    while i < len(lines):
        line = lines[i]
        m = MARKER.match(line)
        if m:
            marker = m.group(1).split()
            i += 1
            continue
        fence = re.match(r"^(\s*)```(\S*)\s*$", line)
        indented = line.startswith("    ") and previous_blank and line.strip() and not re.match(r"^\s*([-*+]|\d+\.)\s", line)
        if fence:
            indent = len(fence.group(1))
            j = i + 1
            while not re.match(r"^\s*```\s*$", lines[j]):
                j += 1
            body = "\n".join(l[indent:] for l in lines[i + 1:j])
            found.append(Block(str(path.relative_to(root)), i + 2, marker[0] if marker else None,
                               marker[1:] if marker else [], fence.group(2), body))
            i, marker, previous_blank = j + 1, None, False
            continue
        if indented and not in_list_item(lines, i):
            j = i
            while j < len(lines) and (lines[j].startswith("    ") or (not lines[j].strip() and j + 1 < len(lines)
                                                                        and lines[j + 1].startswith("    "))):
                j += 1
            body = "\n".join(l[4:] for l in lines[i:j])
            found.append(Block(str(path.relative_to(root)), i + 1, marker[0] if marker else None,
                               marker[1:] if marker else [], "", body))
            i, marker, previous_blank = j, None, False
            continue
        if line.strip():
            marker = None if not MARKER.match(line) else marker
        previous_blank = not line.strip()
        i += 1
    return found


def in_list_item(lines: list[str], i: int) -> bool:
    """Whether an indented line continues a list item (then it is the item's text, not code)."""
    j = i - 1
    while j >= 0 and not lines[j].strip():
        j -= 1
    return j >= 0 and bool(re.match(r"^\s*([-*+]|\d+\.)\s", lines[j])) and not lines[j].startswith("    ")


def all_blocks(root: Path = ROOT) -> list[Block]:
    return [block for page in pages(root) for block in blocks_of(page, root)]


def command_lines(text: str) -> list[str]:
    """The shell commands of a block: continued lines joined, comments and blank lines left out."""
    joined = re.sub(r"\\\n\s*", " ", text)
    commands = []
    for line in joined.split("\n"):
        line = line.strip()
        if line.startswith("$ "):
            line = line[2:]
        if not line or line.startswith("#"):
            continue
        commands.append(re.sub(r"\s+#\s.*$", "", line))
    return commands


def main(argv: list[str]) -> int:
    if argv[:1] == ["list"]:
        for block in all_blocks():
            print(f"{block.where()}\t{block.kind or '(no marker)'} {' '.join(block.arguments)}")
        return 0
    if len(argv) == 2 and argv[0] == "commands":
        for block in all_blocks():
            if block.kind == argv[1] or (block.kind == "run-by" and argv[1] in block.arguments):
                for command in command_lines(block.text):
                    print(command)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
