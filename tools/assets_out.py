"""What every generator in tools/ shares: the --out option and the JSON writer.

A generator writes each file at the same path under the folder --out names as it has under
assets/, so scripts/check-generated can run it into a scratch folder and compare.
"""
import argparse
import json
import os

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))


def assets_root(description):
    """The assets folder to write into, from the command line (the repository's by default)."""
    parser = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", metavar="DIR", default=ASSETS,
                        help="the assets folder to write into (default: the repository's assets/)")
    return parser.parse_args().out


def output_path(root, relative):
    """The file's path under root, its folder made if missing."""
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def write_json(root, relative, doc, **options):
    """Writes doc as the game's templates and atlases are committed: one-space indent, a closing newline."""
    path = output_path(root, relative)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(doc, f, indent=1, **options)
        f.write("\n")
    return path
