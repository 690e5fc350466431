#!/usr/bin/env python3
"""The unity build's rule for names local to a .cpp file (docs/ARCHITECTURE.md, "Building").

The .cpp files of a folder are compiled a few at a time as one unit, and which files share a unit moves as
files are added. A name local to one file (anonymous namespace, `static`, a `const` at namespace scope, a
macro, `using namespace`) is seen by the files after it in its unit: the same name in two files of a folder
stops the build only when the two meet with the same parameters, and when they differ it compiles and a
call may silently reach the other file's overload. So every such name must be unique in its folder, in
every folder at once, whatever the units are today. ./test runs this before it builds.

    tools/check_unity.py            checks src/ and tests/ (the fuzz targets are compiled alone)
    tools/check_unity.py FILE...    checks the folders of the given files only
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DOC = "docs/ARCHITECTURE.md (\"Building\")"

TOKEN = re.compile(r"[A-Za-z_]\w*|::|\d[\w.']*|\S")
KEYWORDS = {
    "alignas", "auto", "bool", "char", "class", "const", "constexpr", "consteval", "constinit", "double",
    "enum", "extern", "float", "friend", "inline", "int", "long", "mutable", "namespace", "noexcept",
    "operator", "short", "signed", "static", "struct", "template", "thread_local", "typename", "union",
    "unsigned", "using", "virtual", "void", "volatile", "typedef", "decltype", "static_assert", "std",
    "size_t", "uint8_t", "uint16_t", "uint32_t", "uint64_t", "int8_t", "int16_t", "int32_t", "int64_t",
}


def strip(text):
    """Comments and string/char literals blanked out (line breaks kept), preprocessor lines returned apart."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            k = text.find("(", i)
            delim = ")" + text[i + 2:k] + '"'
            j = text.find(delim, k)
            j = n if j < 0 else j + len(delim)
            out.append('""' + "\n" * text.count("\n", i, j))
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator 1'000
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    code, pp = [], []
    lines = "".join(out).split("\n")
    k = 0
    while k < len(lines):
        line = lines[k]
        if line.lstrip().startswith("#"):
            full = line
            while full.endswith("\\") and k + 1 < len(lines):
                k += 1
                full = full[:-1] + lines[k]
                code.append("")
            pp.append(full.strip())
            code.append("")
        else:
            code.append(line)
        k += 1
    return "\n".join(code), pp


def declared_name(stmt):
    """The name a namespace-scope declaration introduces, or None (tokens up to its '{', ';' or '=')."""
    toks = []
    square = 0
    for k, t in enumerate(stmt):  # attributes ([[nodiscard]], [[maybe_unused]]) out
        if t == "[" and (square or (k + 1 < len(stmt) and stmt[k + 1] == "[")):
            square += 1
        elif t == "]" and square:
            square -= 1
        elif not square:
            toks.append(t)
    # template <...> prefix
    while toks and toks[0] == "template":
        depth, k = 0, 1
        while k < len(toks):
            if toks[k] == "<":
                depth += 1
            elif toks[k] == ">":
                depth -= 1
                if depth == 0:
                    break
            k += 1
        toks = toks[k + 1:]
    if not toks:
        return None
    if toks[0] in ("struct", "class", "union", "enum"):
        rest = toks[1:]
        if rest and rest[0] in ("class", "struct"):
            rest = rest[1:]
        return rest[0] if rest and re.match(r"[A-Za-z_]", rest[0]) and rest[0] not in KEYWORDS else None
    if toks[0] == "using":
        if len(toks) > 2 and toks[2] == "=":
            return toks[1]
        return None
    if toks[0] in ("typedef", "static_assert", "extern", "friend") or toks[0] == "namespace":
        return None
    if re.fullmatch(r"[A-Z][A-Z0-9_]*", toks[0]) and len(toks) > 1 and toks[1] == "(":
        return None  # a macro at namespace scope (TEST, TEST_F, ...)
    # A function: the identifier before the first '(' at template depth 0; else a variable: the last
    # identifier before '=' / '[' / '{' / ';'.
    angle = 0
    last = None
    for k, t in enumerate(toks):
        if t == "<":
            angle += 1
        elif t == ">":
            angle = max(0, angle - 1)
        elif t == "(" and angle == 0:
            if k > 0 and toks[k - 1] == "operator" or (k > 1 and toks[k - 2] == "operator"):
                return None
            return last
        elif t in ("=", "[") and angle == 0:
            return last
        elif re.match(r"[A-Za-z_]", t) and t not in KEYWORDS and angle == 0:
            if k > 0 and toks[k - 1] == "::":
                last = None  # Qualified: a member or another namespace's name, defined here.
            elif k + 1 < len(toks) and toks[k + 1] == "::":
                pass
            else:
                last = t
    return last


def local_names(path):
    """{name: (line, what)} of the names local to one .cpp file, plus its `using namespace` lines."""
    text = open(path, encoding="utf-8", errors="replace").read()
    code, pp = strip(text)
    names, usings = {}, []

    defined, undefined = {}, set()
    for line in pp:
        m = re.match(r"#\s*define\s+([A-Za-z_]\w*)", line)
        if m:
            defined[m.group(1)] = "macro"
        m = re.match(r"#\s*undef\s+([A-Za-z_]\w*)", line)
        if m:
            undefined.add(m.group(1))
    macros = {m for m in defined if m not in undefined}

    # stack entries: "anon", "ns" (named namespace), "other" (class, function, initializer, block)
    stack, stmt, stmt_line = [], [], 0
    paren = 0
    for lineno, line in enumerate(code.split("\n"), 1):
        for t in TOKEN.findall(line):
            at_ns = all(s in ("anon", "ns") for s in stack)
            if not at_ns:
                if t == "{":
                    stack.append("other")
                elif t == "}":
                    stack.pop()
                    if all(s in ("anon", "ns") for s in stack):
                        stmt = []  # after a function body or a class/initializer (its ';' follows)
                continue
            if t == "(":
                paren += 1
            elif t == ")":
                paren -= 1
            if paren > 0:
                stmt.append(t)
                continue
            if t == "{":
                if stmt[:1] == ["namespace"] or stmt[:2] == ["inline", "namespace"]:
                    named = [x for x in stmt if x not in ("namespace", "inline")]
                    stack.append("ns" if named else "anon")
                    stmt = []
                    continue
                if stmt[:1] == ["extern"]:
                    stack.append("ns")
                    stmt = []
                    continue
                note(stmt, stmt_line, stack, names)
                stack.append("other")
                stmt = ["{"]  # the declaration goes on after its body only for variables / classes
                continue
            if t == "}":
                if stack:
                    stack.pop()
                stmt = []
                continue
            if t in (";", "="):
                if stmt and stmt != ["{"]:
                    if stmt[:2] == ["using", "namespace"]:
                        usings.append(lineno)
                    else:
                        note(stmt + ([t] if t == "=" else []), stmt_line, stack, names)
                if t == ";":
                    stmt = []
                else:
                    stmt = ["="]  # skip the initializer up to its ';'
                continue
            if stmt in (["{"], ["="]) or (stmt and stmt[0] == "="):
                continue
            if not stmt:
                stmt_line = lineno
            stmt.append(t)
    for m in macros:
        names.setdefault(m, (0, "macro"))
    return names, usings


def note(stmt, line, stack, names):
    toks = [t for t in stmt if t != "{"]
    if not toks or toks[0] == "=":
        return
    anon = "anon" in stack
    head = toks[:toks.index("(")] if "(" in toks else toks
    static = "static" in head
    # A const variable at namespace scope has internal linkage too (not inline, not extern).
    const = ("(" not in toks and ("const" in head or "constexpr" in head)
             and "inline" not in head and "extern" not in head
             and head[0] not in ("struct", "class", "enum", "union", "using", "template"))
    if not (anon or static or const):
        return
    name = declared_name(toks)
    if name:
        what = "anonymous namespace" if anon else ("static" if static else "const")
        names.setdefault(name, (line, what))


def alone_files():
    text = open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8").read()
    m = re.search(r"set\(GW_UNITY_ALONE\b(.*?)\)", text, re.S)
    return set(m.group(1).split()) if m else set()


def main(args):
    os.chdir(ROOT)
    alone = alone_files()
    folders = {}
    for top in ("src", "tests"):
        for root, dirs, files in os.walk(top):
            dirs.sort()
            if root.startswith(os.path.join("tests", "fuzz")):
                continue
            cpps = sorted(os.path.join(root, f) for f in files if f.endswith(".cpp"))
            cpps = [p for p in cpps if p not in alone and p != os.path.join("src", "MainEntry.cpp")]
            if len(cpps) > 1:
                folders[root] = cpps
    if args:
        wanted = {os.path.dirname(os.path.relpath(os.path.abspath(a), ROOT)) for a in args}
        folders = {k: v for k, v in folders.items() if k in wanted}

    problems = []
    for folder, cpps in sorted(folders.items()):
        seen = {}
        tokens = {}
        found = {p: local_names(p) for p in cpps}
        for p in cpps:
            names, usings = found[p]
            for ln in usings:
                problems.append(f"{p}:{ln}: 'using namespace' at namespace scope reaches the files after it "
                                f"in its unity unit; qualify the names or put it inside a function")
            for name, (ln, what) in names.items():
                seen.setdefault(name, []).append((p, ln, what))
        for name, where in sorted(seen.items()):
            if len(where) < 2:
                continue
            places = ", ".join(f"{p}:{ln}" if ln else p for p, ln, _ in where)
            problems.append(f"'{name}' is local to more than one file of {folder}/ ({where[0][2]}): {places}")
        # A macro left defined reaches the files after it: it must not be a word the others use.
        for p in cpps:
            names, _ = found[p]
            for name, (_, what) in names.items():
                if what != "macro":
                    continue
                for q in cpps:
                    if q == p:
                        continue
                    if q not in tokens:
                        tokens[q] = set(TOKEN.findall(strip(open(q, encoding="utf-8", errors="replace").read())[0]))
                    if name in tokens[q]:
                        problems.append(f"macro '{name}' of {p} is a name {q} uses; #undef it at the end of "
                                        f"{os.path.basename(p)} or rename it")
    if problems:
        print("Unity build: names local to a .cpp file must differ within its folder, see " + DOC + ":")
        for line in problems:
            print("  " + line)
        print("Rename one of each pair (or share one definition in a header); a file that cannot share a unit "
              "goes in GW_UNITY_ALONE of CMakeLists.txt.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
