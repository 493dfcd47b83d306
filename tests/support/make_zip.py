"""Writes a zip archive with exactly the given entries, however unwise their names.

usage: make_zip.py OUT ENTRY...   ENTRY is file:NAME=CONTENT, dir:NAME, link:NAME=TARGET,
or setuid:NAME=CONTENT (mode 4755)
"""
import stat
import sys
import zipfile


def main(out, entries):
    with zipfile.ZipFile(out, "w") as archive:
        for entry in entries:
            kind, _, rest = entry.partition(":")
            name, _, data = rest.partition("=")
            info = zipfile.ZipInfo(name)
            info.create_system = 3  # Unix, so the mode bits below are read
            if kind == "file":
                info.external_attr = (stat.S_IFREG | 0o644) << 16
            elif kind == "dir":
                info.external_attr = (stat.S_IFDIR | 0o755) << 16 | 0x10
            elif kind == "setuid":
                info.external_attr = (stat.S_IFREG | stat.S_ISUID | 0o755) << 16
            elif kind == "link":
                info.external_attr = (stat.S_IFLNK | 0o777) << 16
            else:
                sys.exit("unknown entry kind: " + entry)
            archive.writestr(info, data)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
