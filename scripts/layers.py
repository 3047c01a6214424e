#!/usr/bin/env python3
"""The layers include one way. Every C++ file's folder has a layer; a quoted include names a file
of the tree (root-relative) in the same folder or in a strictly lower layer, so that neither two
folders of one layer nor a cycle of any length can include each other; the core side (core/ and
what tests, fuzzes or measures it alone) includes no Qt header and nothing of the windows' side.
Usage: scripts/layers.py [ROOT]     (default: the tree this script is in; exit 1 on any fault)"""
import fnmatch
import os
import re
import subprocess
import sys

# Lower numbers are lower layers; '*' stands for one folder name.
LAYERS = [
    ('core/common', 0),
    ('core/formats', 1),
    ('core/engine', 2),
    ('core/session', 3),
    ('core/closing_costs', 4), ('core/yeartable', 4),
    ('core/tools/*', 5),
    ('gui/platform', 6),
    ('gui/base', 7),
    ('gui/charts', 8), ('gui/yeartable', 8), ('gui/tools/*', 8), ('gui/help', 8),
    ('gui/printing', 9),
    ('gui/main', 10),
    ('app', 11), ('cli', 11), ('desktop', 11),
    ('tests/support', 12), ('benchmarks', 12), ('fuzz', 12),
    ('tests/gui/support', 13), ('benchmarks/core', 13), ('fuzz/cli', 13),
    ('tests/*', 14), ('tests/*/*', 14), ('tests/*/*/*', 14), ('benchmarks/gui', 14),
]
# Folders that must build without Qt.
CORE_SIDE = ['core', 'core/*', 'core/*/*', 'tests/core/*', 'tests/core/*/*', 'tests/support',
             'benchmarks', 'benchmarks/core', 'fuzz']


def layer(folder):
    for pattern, rank in LAYERS:
        if fnmatch.fnmatchcase(folder, pattern) and folder.count('/') == pattern.count('/'):
            return rank
    return None


def core_side(folder):
    return any(fnmatch.fnmatchcase(folder, p) and folder.count('/') == p.count('/') for p in CORE_SIDE)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    # New files count before they are added; files deleted but not yet staged do not.
    listed = subprocess.check_output(['git', '-C', root, 'ls-files', '--cached', '--others',
                                      '--exclude-standard', '*.cpp', '*.h'], text=True).split()
    files = sorted(f for f in set(listed) if os.path.isfile(os.path.join(root, f)))
    tracked = set(files)
    faults = []
    edges = set()
    for path in files:
        folder = os.path.dirname(path)
        rank = layer(folder)
        if rank is None:
            faults.append(f'{path}: its folder has no layer')
            continue
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            text = f.read()
        for line in re.findall(r'^\s*#\s*include\s*(.+)$', text, re.M):
            line = line.strip()
            if line.startswith('<'):
                if core_side(folder) and re.match(r'<Q', line):
                    faults.append(f'{path}: the core side includes Qt ({line})')
                continue
            target = line.strip('"')
            if target.endswith('.moc'):
                continue  # made by the build
            if target not in tracked:
                faults.append(f'{path}: "{target}" is not a root-relative path of a file in the tree')
                continue
            to = os.path.dirname(target)
            if to == folder:
                continue
            edges.add((folder, to))
            to_rank = layer(to)
            if to_rank is None:
                faults.append(f'{path} includes {target}, whose folder has no layer')
            elif to_rank >= rank:
                kind = 'a folder of the same layer' if to_rank == rank else 'a higher layer'
                faults.append(f'{path} includes {target} from {kind}')
            if core_side(folder) and not core_side(to):
                faults.append(f'{path}: the core side includes {target} from the windows\' side')
    # The ranks already rule out cycles; tsort names any that a change of the table lets in.
    order = subprocess.run(['tsort'], input=''.join(f'{a} {b}\n' for a, b in sorted(edges)),
                           text=True, capture_output=True)
    if order.returncode != 0 or 'loop' in order.stderr:
        faults.append('folders include each other in a cycle:\n' + order.stderr.strip())
    for fault in faults:
        print(fault)
    if not faults:
        print('ok')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
