#!/usr/bin/env python3
"""Checks the shape of the programs' code (every folder but tests/ and build/).

usage: check_program_shape.py [REPOSITORY_ROOT]

Reports, one line each, and exits 1 if there is any:
  - a function body longer than 80 lines (from its opening to its closing
    brace; lambdas count within their function),
  - a comment that is only a step number ("// 7.", "// 12", "// 7.3 - 7.5", "// (3)"),
  - a generic control name of the old form toolkit used in code (Label1,
    Image2_, Command1, ...) or an old form name (frmPotOdds, lbllbl),
  - a file named after an old form (form1, module1, skin_form, drop_form,
    auto_watcher, frm...),
  - a Win32 handle given back by hand outside platform/ (the owning types of
    platform/handles_win.h do that),
  - more than one definition of ProgramFolder.
It is a guard, not a parser: it strips comments and literals, follows the
braces, and takes a brace after ")" outside a function for a function body.
"""
import os
import re
import sys

MAX_BODY_LINES = 80
SOURCE = re.compile(r'\.(cpp|h)$')
SKIPPED_FOLDERS = {'build', 'tests', '.git', '.ci'}

STEP_COMMENT = re.compile(r'^\s*(\(\d+\)|\d+(\.\d+)*\.?(\s*-\s*\d+(\.\d+)*\.?)?)\s*$')
GENERIC_NAME = re.compile(
    r'\b((Label|Image|Command|Timer|Form|Module|Text|Check|Option|Frame|Picture|Combo|List)\d{1,2}_?'
    r'|lbllbl|frm[A-Z]\w*)\b')
OLD_FORM_FILE = re.compile(r'(^|_)(form\d+|module\d+|skin_form|drop_form|auto_watcher)(_|$)|^frm')
RELEASE = re.compile(
    r'\b(CloseHandle|DeleteObject|DeleteDC|ReleaseDC|DestroyIcon|DestroyMenu|DestroyCursor|DestroyWindow'
    r'|RegCloseKey|FindClose|InternetCloseHandle|UnmapViewOfFile|VirtualFreeEx|VirtualFree|FreeLibrary'
    r'|CoTaskMemFree|LocalFree|GlobalFree|EndPaint)\s*\(')
PROGRAM_FOLDER_DEFINITION = re.compile(r'\bProgramFolder\s*\([^;{}]*\)\s*(const\s*)?(noexcept\s*)?\{')
CONTAINER = re.compile(r'\b(namespace|class|struct|union|enum)\b|\bextern\s*$')
FUNCTION_HEAD = re.compile(r'\)\s*(const|noexcept|override|final|mutable|->[\w:<>,\s*&]+|\s)*$|\)\s*:')


def split_code(text):
    """(code, comments): the code with comments, string and character
    literals blanked (line breaks kept), and each comment as (line, text)."""
    code, comments = [], []
    i, line, n = 0, 1, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            end = text.find('\n', i)
            end = n if end < 0 else end
            comments.append((line, text[i + 2:end]))
            code.append(' ' * (end - i))
            i = end
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = n if end < 0 else end + 2
            body = text[i:end]
            comments.append((line, body[2:-2]))
            code.append(re.sub(r'[^\n]', ' ', body))
            line += body.count('\n')
            i = end
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            open_paren = text.find('(', i)
            closing = ')' + text[i + 2:open_paren] + '"'
            end = text.find(closing, open_paren)
            end = n if end < 0 else end + len(closing)
            body = text[i:end]
            code.append(re.sub(r'[^\n]', ' ', body))
            line += body.count('\n')
            i = end
        elif c in '"\'' and not (c == "'" and i > 0 and text[i - 1].isalnum()):  # 1'000 is a number
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            code.append(' ' * (min(j + 1, n) - i))
            i = j + 1
        else:
            if c == '\n':
                line += 1
            code.append(c)
            i += 1
    return ''.join(code), comments


def without_preprocessor(code):
    return re.sub(r'^[ \t]*#.*$', lambda m: ' ' * len(m.group(0)), code, flags=re.M)


def long_functions(code):
    """(first line, line count) of every function body over the limit."""
    found = []
    stack = []  # 'container', 'function' or 'other' per open brace
    head_start = 0
    start_line = 0
    line = 1
    for i, c in enumerate(code):
        if c == '\n':
            line += 1
        elif c == '{':
            if 'function' in stack:
                stack.append('other')
            else:
                head = code[head_start:i]
                if CONTAINER.search(head) and not FUNCTION_HEAD.search(head):
                    stack.append('container')
                elif FUNCTION_HEAD.search(head):
                    stack.append('function')
                    start_line = line
                else:
                    stack.append('other')
            head_start = i + 1
        elif c == '}':
            kind = stack.pop() if stack else 'other'
            if kind == 'function' and 'function' not in stack and line - start_line + 1 > MAX_BODY_LINES:
                found.append((start_line, line - start_line + 1))
            head_start = i + 1
        elif c == ';':
            head_start = i + 1
    return found


def check_file(path, rel, faults):
    with open(path, encoding='utf-8', errors='replace') as f:
        code, comments = split_code(f.read())
    for line, text in comments:
        if STEP_COMMENT.match(text):
            faults.append(f'{rel}:{line}: a comment that is only a step number; say what the step does')
    for number, text in enumerate(code.split('\n'), 1):
        for m in GENERIC_NAME.finditer(text):
            faults.append(f'{rel}:{number}: "{m.group(1)}" is a name of the old form toolkit; '
                          'name it after what it is')
        m = RELEASE.search(text)
        if m and not rel.startswith('platform/'):
            faults.append(f'{rel}:{number}: {m.group(1)} by hand; hold the handle in an owning type of '
                          'platform/handles_win.h')
    for line, count in long_functions(without_preprocessor(code)):
        faults.append(f'{rel}:{line}: a function body of {count} lines (at most {MAX_BODY_LINES}); '
                      'split it into named steps')
    return [f'{rel}:{code[:m.start()].count(chr(10)) + 1}' for m in PROGRAM_FOLDER_DEFINITION.finditer(code)]


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..'))
    faults, program_folders = [], []
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_FOLDERS and not d.startswith('build'))
        for name in sorted(files):
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, '/')
            if OLD_FORM_FILE.search(name.split('.')[0].lower()):
                faults.append(f'{rel}: named after a form of the old program; name it after what it holds')
            if SOURCE.search(name):
                program_folders += check_file(path, rel, faults)
    if len(program_folders) > 1:
        faults.append('ProgramFolder is defined more than once: ' + ', '.join(program_folders))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
