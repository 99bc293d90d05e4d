#!/usr/bin/env python3
"""The include graph of calculator/'s folders, and the check that keeps it without circles.

Each folder of calculator/ is a CMake library (vitrino_FOLDER) whose links say which folders
lie below it. A file may include headers of its own folder and of the folders its library
links, directly or through them; anything else is an include upward, which would let the
folders depend on each other in a circle.

    scripts/include_graph.py            the folders, what each includes, and any circle
    scripts/include_graph.py --check    exit 1, naming each include that goes up or across,
                                        or any calculator header that a support layer includes

The support layers (winapi/, xlib/) lie below the whole calculator: they include none of its
headers, so that what they hold stays general Win32 or Xlib code.
"""
import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.MULTILINE)
SUPPORT_LAYERS = ("winapi", "xlib")
ADD_LIBRARY = re.compile(r"add_library\(\s*(\w+)")
LINKS = re.compile(r"target_link_libraries\(\s*(\w+)([^)]*)\)")


def folders(calculator):
    return sorted(p.name for p in calculator.iterdir() if p.is_dir())


def includes(calculator):
    """Folder -> {included folder: [file:line, ...]} for every include of a calculator folder."""
    names = set(folders(calculator))
    graph = {name: {} for name in names}
    for path in sorted(calculator.rglob("*")):
        if path.suffix not in {".h", ".cpp"}:
            continue
        folder = path.relative_to(calculator).parts[0]
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            target = match.group(1)
            if target in names and target != folder:
                line = text.count("\n", 0, match.start()) + 1
                graph[folder].setdefault(target, []).append(f"{path.relative_to(calculator.parent)}:{line}")
    return graph


def support_layer_includes(root, names):
    """Each include of a calculator folder's header from a support layer, as file:line."""
    found = []
    for layer in SUPPORT_LAYERS:
        for path in sorted((root / layer).rglob("*")):
            if not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for match in INCLUDE.finditer(text):
                if match.group(1) in names:
                    line = text.count("\n", 0, match.start()) + 1
                    found.append(f"{path.relative_to(root)}:{line}: {layer}/ includes the calculator's {match.group(0).split()[-1]}")
    return found


def libraries(calculator):
    """Library -> folder that defines it, and library -> the libraries it links."""
    home, links = {}, {}
    for cmake in sorted(calculator.rglob("CMakeLists.txt")):
        folder = cmake.parent.relative_to(calculator).as_posix()
        text = re.sub(r"#.*", "", cmake.read_text(encoding="utf-8"))
        for name in ADD_LIBRARY.findall(text):
            home[name] = folder if folder != "." else None
        for name, rest in LINKS.findall(text):
            words = [w for w in rest.split() if w not in {"PUBLIC", "PRIVATE", "INTERFACE"}]
            links.setdefault(name, set()).update(words)
    return home, links


def below(library, links):
    """Every library that `library` links, directly or through another."""
    seen, todo = set(), [library]
    while todo:
        for name in links.get(todo.pop(), ()):
            if name not in seen:
                seen.add(name)
                todo.append(name)
    return seen


def circles(graph):
    """One circle of folders per strongly connected group of more than one folder."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in graph.get(node, ()):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail on any include upward or across")
    parser.add_argument("--root", type=pathlib.Path, default=ROOT, help="the source tree (this one by default)")
    args = parser.parse_args()
    calculator = args.root / "calculator"
    graph = includes(calculator)

    if not args.check:
        for folder in sorted(graph):
            print(f"{folder}: {' '.join(sorted(graph[folder])) or '-'}")
        found = circles({f: set(t) for f, t in graph.items()})
        print("circles: " + ("; ".join(" ".join(c) for c in found) if found else "none"))
        return 0

    home, links = libraries(calculator)
    library_of = {folder: name for name, folder in home.items() if folder}
    wrong = []
    for folder, targets in sorted(graph.items()):
        library = library_of.get(folder)
        if library is None:
            wrong.append(f"calculator/{folder}/ has no library of its own")
            continue
        allowed = {home.get(name) for name in below(library, links)}
        for target, places in sorted(targets.items()):
            if target not in allowed:
                wrong += [f"{place}: {folder}/ includes {target}/, which {library} does not link" for place in places]
    library_graph = {name: {n for n in names if n in home} for name, names in links.items()}
    wrong += ["libraries link in a circle: " + " ".join(c) for c in circles(library_graph)]
    wrong += support_layer_includes(args.root, set(graph))
    for line in wrong:
        print(line, file=sys.stderr)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
