#!/usr/bin/env bash
# The layer rules of docs/ARCHITECTURE.md:
# 1. The game talks to SDL, Chipmunk, curl, zlib and the mixer only through src/platform/.
# 2. A file under src/ includes only headers of its own layer or of the layers below it, as the layer table
#    of docs/ARCHITECTURE.md ("## Layer table") assigns files to layers. The table is read from there.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
hits=$(grep -rnE '#\s*include\s*[<"](SDL2?/|SDL[_.]|chipmunk/|curl/|httplib|zlib\.h)' src tests bench --include='*.h' --include='*.cpp' \
  | grep -v '^src/platform/' | grep -v '^tests/platform/' | grep -v '^tests/support/' | grep -v '^bench/' || true)
if [ -n "$hits" ]; then
  echo "These files include a platform library header outside src/platform/; go through the platform layer instead:"
  echo "$hits"
  exit 1
fi

python3 - "$@" <<'PY'
import os, re, sys

doc = open("docs/ARCHITECTURE.md", encoding="utf-8").read()
m = re.search(r"^## Layer table\n(.*?)(?=^## |\Z)", doc, re.M | re.S)
if not m:
    sys.exit("docs/ARCHITECTURE.md has no '## Layer table' section; the layer check reads it")
rules = []  # (pattern, layer number, layer name)
for line in m.group(1).splitlines():
    cells = [c.strip() for c in line.strip().strip("|").split("|")]
    if len(cells) < 3 or not cells[0].isdigit():
        continue
    for pat in re.findall(r"`([^`]+)`", cells[2]):
        rules.append((pat, int(cells[0]), cells[1]))
if not rules:
    sys.exit("The layer table of docs/ARCHITECTURE.md lists no files")

def layer_of(path):
    """Layer of a path relative to src/: a file's own entry (`Dir/Name.*` or an exact name) wins, else the
    longest folder entry (`dir/`)."""
    stem = os.path.splitext(path)[0]
    best = None
    for pat, num, name in rules:
        if pat.endswith(".*"):
            if stem == pat[:-2]:
                return num, name, pat
        elif pat.endswith("/"):
            if path.startswith(pat) and (best is None or len(pat) > len(best[2])):
                best = (num, name, pat)
        elif path == pat:
            return num, name, pat
    return best

bad, unplaced = [], []
inc = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
for root, _, files in os.walk("src"):
    for f in sorted(files):
        if not f.endswith((".h", ".cpp")):
            continue
        full = os.path.join(root, f)
        rel = os.path.relpath(full, "src")
        me = layer_of(rel)
        if me is None:
            unplaced.append(rel)
            continue
        for n, line in enumerate(open(full, encoding="utf-8", errors="replace"), 1):
            mm = inc.match(line)
            if not mm or not os.path.isfile(os.path.join("src", mm.group(1))):
                continue
            other = layer_of(mm.group(1))
            if other and other[0] > me[0]:
                bad.append(f"src/{rel}:{n}: {me[1]} ({me[0]}) includes {mm.group(1)}, {other[1]} ({other[0]})")
if unplaced:
    print("These files are in no layer of the table in docs/ARCHITECTURE.md; add their folder or file there:")
    print("\n".join("  src/" + u for u in unplaced))
if bad:
    print("These includes reach up a layer; call up through the subsystem's Services struct (installed in "
          "Game::WireServices) instead, see docs/ARCHITECTURE.md \"Adding a manager or a hook\":")
    print("\n".join("  " + b for b in bad))
sys.exit(1 if bad or unplaced else 0)
PY
