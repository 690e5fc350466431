#!/usr/bin/env bash
# The layer rules of docs/ARCHITECTURE.md (the build runs this; ./test too):
# 1. The game talks to SDL, Chipmunk, curl, zlib and the mixer only through src/platform/.
# 2. A file under src/ includes only headers of its own layer or of the layers below it, as the layer table
#    of docs/ARCHITECTURE.md ("## Layer table") assigns files to layers; every file is placed and every entry
#    of the table names a file.
# 3. The folder pairs of "## Forbidden includes" hold: a file of the first never includes one of the second.
# 4. No include circle between sibling folders of one layer, but the ones "## Known circles" lists, each as
#    it stands (a circle that grows, shrinks or goes must be written down anew).
#
#   tools/check_layers.sh          the repository
#   tools/check_layers.sh DIR      a tree of its own (DIR/src, DIR/docs/ARCHITECTURE.md): the check's tests
set -euo pipefail
cd "${1:-$(dirname "$(readlink -f "$0")")/..}"
hits=$(grep -rnE '#\s*include\s*[<"](SDL2?/|SDL[_.]|chipmunk/|curl/|httplib|zlib\.h)' src tests bench --include='*.h' --include='*.cpp' \
  | grep -v '^src/platform/' | grep -v '^tests/platform/' | grep -v '^tests/support/' | grep -v '^bench/' || true)
if [ -n "$hits" ]; then
  echo "These files include a platform library header outside src/platform/; go through the platform layer instead:"
  echo "$hits"
  exit 1
fi

python3 - <<'PY'
import os, re, sys
from collections import defaultdict

doc = open("docs/ARCHITECTURE.md", encoding="utf-8").read()


def section(title):
    m = re.search(r"^## " + re.escape(title) + r"\n(.*?)(?=^## |\Z)", doc, re.M | re.S)
    if not m:
        sys.exit(f"docs/ARCHITECTURE.md has no '## {title}' section; the layer check reads it")
    return m.group(1)


def table_rows(text):
    """The cells of a markdown table's rows, header and rule lines left out."""
    for line in text.splitlines():
        if not line.strip().startswith("|"):
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if all(set(c) <= set("-: ") for c in cells):
            continue
        yield cells


rules = []  # (pattern, layer number, layer name)
for cells in table_rows(section("Layer table")):
    if len(cells) < 3 or not cells[0].isdigit():
        continue
    for pat in re.findall(r"`([^`]+)`", cells[2]):
        rules.append((pat, int(cells[0]), cells[1]))
if not rules:
    sys.exit("The layer table of docs/ARCHITECTURE.md lists no files")

files = []
for root, _, names in os.walk("src"):
    for f in sorted(names):
        if f.endswith((".h", ".cpp")):
            files.append(os.path.relpath(os.path.join(root, f), "src"))
files.sort()


def matches(pat, path):
    if pat.endswith(".*"):
        return os.path.splitext(path)[0] == pat[:-2]
    if pat.endswith("/"):
        return path.startswith(pat)
    return path == pat


def layer_of(path):
    """Layer of a path relative to src/: a file's own entry (`Dir/Name.*` or an exact name) wins, else the
    longest folder entry (`dir/`)."""
    best = None
    for pat, num, name in rules:
        if not pat.endswith("/"):
            if matches(pat, path):
                return num, name, pat
        elif matches(pat, path) and (best is None or len(pat) > len(best[2])):
            best = (num, name, pat)
    return best


inc = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
includes = {}  # file -> [(line number, included file)]
for rel in files:
    found = []
    for n, line in enumerate(open(os.path.join("src", rel), encoding="utf-8", errors="replace"), 1):
        mm = inc.match(line)
        if mm and os.path.isfile(os.path.join("src", mm.group(1))):
            found.append((n, os.path.normpath(mm.group(1))))
    includes[rel] = found

problems = []

# 2. Every file placed, every entry a file, no include reaching up.
unplaced = [f for f in files if layer_of(f) is None]
if unplaced:
    problems.append("These files are in no layer of the table in docs/ARCHITECTURE.md; add their folder or file there:\n"
                    + "\n".join("  src/" + u for u in unplaced))
empty = [f"`{pat}` ({name})" for pat, num, name in rules if not any(matches(pat, f) for f in files)]
if empty:
    problems.append("These entries of the layer table name no file under src/; mend or remove them:\n"
                    + "\n".join("  " + e for e in empty))


def layered_includes():
    """(file, line, target, the file's layer, the target's layer) of every include between two placed files."""
    for rel in files:
        me = layer_of(rel)
        if me is None:
            continue
        for n, target in includes[rel]:
            other = layer_of(target)
            if other:
                yield rel, n, target, me, other


up = [f"src/{rel}:{n}: {me[1]} ({me[0]}) includes {target}, {other[1]} ({other[0]})"
      for rel, n, target, me, other in layered_includes() if other[0] > me[0]]
if up:
    problems.append("These includes reach up a layer; call up through the subsystem's Services struct (installed in "
                    "Game::WireServices) instead, see docs/ARCHITECTURE.md \"Adding a manager or a hook\":\n"
                    + "\n".join("  " + u for u in up))

# 3. Forbidden includes.
forbidden = []
for cells in table_rows(section("Forbidden includes")):
    pats = re.findall(r"`([^`]+)`", " ".join(cells[:2]))
    if len(pats) == 2:
        forbidden.append((pats[0], pats[1], cells[2] if len(cells) > 2 else ""))
bad = []
for frm, to, why in forbidden:
    if not any(matches(frm, f) for f in files) or not any(matches(to, f) for f in files):
        problems.append(f"The forbidden include `{frm}` -> `{to}` names no file under src/; mend or remove it")
    for rel in files:
        if matches(frm, rel):
            bad += [f"src/{rel}:{n}: includes {t} ({why})" for n, t in includes[rel] if matches(to, t)]
if bad:
    problems.append("These includes are forbidden by docs/ARCHITECTURE.md \"Forbidden includes\":\n"
                    + "\n".join("  " + b for b in bad))

# 4. Circles between sibling folders of one layer: for each layer and parent folder, the folders right under
# the parent joined by an include between two files of that layer, one in each.
edges = defaultdict(lambda: defaultdict(set))  # (layer, parent) -> folder -> folders
why_edge = {}
for rel, n, target, me, other in layered_includes():
    if other[0] != me[0]:
        continue
    a, b = rel.split("/"), target.split("/")
    i = 0
    while i < len(a) - 1 and i < len(b) - 1 and a[i] == b[i]:
        i += 1
    if i >= len(a) - 1 or i >= len(b) - 1:
        continue  # one of them lies in the parent folder itself
    fa, fb = "/".join(a[: i + 1]) + "/", "/".join(b[: i + 1]) + "/"
    edges[(me[0], "/".join(a[:i]))][fa].add(fb)
    why_edge.setdefault((me[0], fa, fb), f"src/{rel}:{n} includes {target}")


def circles(graph):
    """Strongly connected parts with more than one folder (Tarjan, iteratively)."""
    index, low, on, stack, out, counter = {}, {}, set(), [], [], [0]
    nodes = sorted(set(graph) | {w for ws in graph.values() for w in ws})
    for root in nodes:
        if root in index:
            continue
        work = [(root, iter(sorted(graph.get(root, ()))))]
        index[root] = low[root] = counter[0]
        counter[0] += 1
        stack.append(root)
        on.add(root)
        while work:
            v, it = work[-1]
            w = next(it, None)
            if w is not None:
                if w not in index:
                    index[w] = low[w] = counter[0]
                    counter[0] += 1
                    stack.append(w)
                    on.add(w)
                    work.append((w, iter(sorted(graph.get(w, ())))))
                elif w in on:
                    low[v] = min(low[v], index[w])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[v])
            if low[v] == index[v]:
                comp = []
                while True:
                    w = stack.pop()
                    on.discard(w)
                    comp.append(w)
                    if w == v:
                        break
                if len(comp) > 1:
                    out.append(frozenset(comp))
    return out


known = {}
for cells in table_rows(section("Known circles")):
    if len(cells) < 2 or not cells[0].isdigit():
        continue
    known[(int(cells[0]), frozenset(re.findall(r"`([^`]+)`", cells[1])))] = cells[1]
found = set()
new = []
for (layer, parent), graph in sorted(edges.items()):
    for comp in circles(graph):
        found.add((layer, comp))
        if (layer, comp) in known:
            continue
        links = [why_edge[(layer, a, b)] for a in sorted(comp) for b in sorted(graph.get(a, ())) if b in comp]
        new.append(f"layer {layer}: " + ", ".join(f"`{c}`" for c in sorted(comp)) + "\n"
                   + "\n".join("    " + l for l in links))
if new:
    problems.append("These sibling folders of one layer include each other round a circle; break it (a Services "
                    "slot, a type moved down) rather than list it in \"Known circles\":\n"
                    + "\n".join("  " + n for n in new))
stale = [f"layer {layer}: {text}" for (layer, comp), text in known.items() if (layer, comp) not in found]
if stale:
    problems.append("These rows of \"Known circles\" in docs/ARCHITECTURE.md no longer stand as written; write the "
                    "circle as it stands now, or remove the row:\n" + "\n".join("  " + s for s in stale))

if problems:
    print("\n\n".join(problems))
sys.exit(1 if problems else 0)
PY
