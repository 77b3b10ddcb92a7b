#!/usr/bin/env python3
"""Checks the layering of table reading (reading/<folder>/, one library each).

usage: check_reading_layers.py [REPOSITORY_ROOT]

For every library target ts_reading_<folder>[_win] it reads the libraries the
target links in its folder's CMake files, and then checks that
  - the links between the folders have no cycle, and
  - every source of a folder includes reading headers only of its own folder
    or of a folder its target links itself (a portable source through the
    portable target, a _win source through either), never a Win32 header
    from portable code and never the gathering headers directly in reading/.
Prints each fault and exits 1 if there is any.
"""
import os
import re
import sys

LINK = re.compile(r'target_link_libraries\(\s*(ts_reading_\w+)([^)]*)\)', re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s+"reading/([^"]+)"', re.M)
TARGET = re.compile(r'^ts_reading_(\w+?)(_win)?$')


def cmake_text(folder):
    text = ''
    for name in sorted(os.listdir(folder)):
        if name == 'CMakeLists.txt' or name.endswith('.cmake'):
            with open(os.path.join(folder, name), encoding='utf-8') as f:
                text += f.read() + '\n'
    return text


def read_links(reading, folders):
    """{(folder, is_win): set of folders it links}"""
    links = {}
    for folder in folders:
        for m in LINK.finditer(cmake_text(os.path.join(reading, folder))):
            t = TARGET.match(m.group(1))
            if not t or t.group(1) != folder:
                continue  # a test program or another folder's target
            deps = set()
            for word in m.group(2).split():
                d = TARGET.match(word)
                if d and d.group(1) in folders and d.group(1) != folder:
                    deps.add(d.group(1))
            links.setdefault((folder, bool(t.group(2))), set()).update(deps)
    return links


def find_cycle(folders, edges):
    state = {}

    def visit(f, path):
        state[f] = 'open'
        for d in sorted(edges.get(f, ())):
            if state.get(d) == 'open':
                loop = path + [f, d]
                return loop[loop.index(d):]
            if d not in state:
                found = visit(d, path + [f])
                if found:
                    return found
        state[f] = 'done'
        return None

    for f in folders:
        if f not in state:
            found = visit(f, [])
            if found:
                return found
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    reading = os.path.join(root, 'reading')
    folders = sorted(d for d in os.listdir(reading)
                     if os.path.isfile(os.path.join(reading, d, 'CMakeLists.txt')))
    links = read_links(reading, folders)
    faults = []
    edges = {f: links.get((f, False), set()) | links.get((f, True), set()) for f in folders}
    cycle = find_cycle(folders, edges)
    if cycle:
        faults.append('reading libraries link in a cycle: ' + ' -> '.join(cycle))
    for folder in folders:
        base = os.path.join(reading, folder)
        for name in sorted(os.listdir(base)):
            if not name.endswith(('.cpp', '.h', '.inc', '.in')):
                continue
            is_win = '_win.' in name
            allowed = links.get((folder, False), set())
            if is_win:
                allowed = allowed | links.get((folder, True), set())
            with open(os.path.join(base, name), encoding='utf-8', errors='replace') as f:
                text = f.read()
            for inc in INCLUDE.findall(text):
                where = f'reading/{folder}/{name} includes reading/{inc}'
                parts = inc.split('/')
                if len(parts) == 1:
                    faults.append(f'{where}: a header that gathers the sub-libraries')
                    continue
                if '_win.' in parts[-1] and not is_win:
                    faults.append(f'{where}: a Win32 header in portable code')
                if parts[0] != folder and parts[0] not in allowed:
                    faults.append(f'{where}, but its target does not link ts_reading_{parts[0]}')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
