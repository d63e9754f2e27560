#!/usr/bin/env python3
"""Includes point down only: a folder of src/ may include its own files and those of lower layers."""
import pathlib
import re
import sys

# Layer of each folder under src/; the feature folders share a layer and never include one another.
RANK = {
    "engine": 0,
    "core": 1,
    "state": 2,
    "bridge": 3,
    "tutorial": 4,
    "floor": 5,
    "hud": 6,
    "progression": 7, "production": 7, "minigames": 7, "store": 7,
    "app": 8,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')

root = pathlib.Path(__file__).resolve().parents[2] / "src"
bad = []
for path in sorted(root.rglob("*")):
    if path.suffix not in (".hpp", ".cpp"):
        continue
    layer = path.relative_to(root).parts[0]
    if layer not in RANK:
        bad.append(f"{path}: folder '{layer}' has no layer")
        continue
    for n, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        m = INCLUDE.match(line)
        if not m or m.group(1) not in RANK:
            continue
        target = m.group(1)
        if target != layer and RANK[target] >= RANK[layer]:
            bad.append(f"{path.relative_to(root.parent)}:{n}: {layer} may not include {target}")
if bad:
    print("\n".join(bad))
    sys.exit(1)
print("includes point down only")
