#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the user guide: docs/guide/index.md (Markdown with explicit heading
ids "{#id}") into one HTML page, and copies its images beside it.

    build-guide.py SOURCE_DIR OUTPUT_DIR
"""
import pathlib
import shutil
import sys

import markdown

PAGE = """<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title}</title>
<style>
body {{ font-family: "Noto Sans CJK JP", sans-serif; max-width: 52em; margin: 2em auto;
       padding: 0 1em; line-height: 1.7; }}
table {{ border-collapse: collapse; }}
th, td {{ border: 1px solid #999; padding: 0.3em 0.6em; vertical-align: top; }}
img {{ max-width: 100%; border: 1px solid #ccc; }}
code {{ background: #f2f2f2; }}
</style>
</head>
<body>
{body}
</body>
</html>
"""


def main(source_dir: pathlib.Path, output_dir: pathlib.Path) -> int:
    text = (source_dir / "index.md").read_text(encoding="utf-8")
    converter = markdown.Markdown(extensions=["attr_list", "tables"])
    body = converter.convert(text)
    title = text.splitlines()[0].lstrip("# ").split(" {#")[0]
    output_dir.mkdir(parents=True, exist_ok=True)
    (output_dir / "index.html").write_text(PAGE.format(title=title, body=body), encoding="utf-8")
    images = source_dir / "images"
    if images.is_dir():
        shutil.copytree(images, output_dir / "images", dirs_exist_ok=True)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])))
