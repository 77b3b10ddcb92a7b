#!/usr/bin/env python3
"""Checks the shape of the programs' code (every folder but build/).

usage: check_program_shape.py [REPOSITORY_ROOT]

Reports, one line each, and exits 1 if there is any:
  - a function body longer than 80 lines (from its opening to its closing
    brace; lambdas count within their function),
  - a comment that is only a step number ("// 7.", "// 12", "// 7.3 - 7.5",
    "// (3)"; after code on its line only "// 7." or "// (3)": a bare number
    there notes a value),
  - a comment line that leads with a step number ("// 4. The bar keeps
    ...", "// (2) ...", "// 3-5. ..."), unless it is an item of a list the
    file numbers itself: such a list starts at 1, goes up by one, and has
    more than one item. A line that goes on with the sentence of the line
    above it in the same comment (one that ends no sentence: no ".", ":",
    "!" or "?" at its end) leads with no step number ("... took once over"
    then "// 20. A longer wait ..."), unless it is the next item of a list
    ("// 1. the cards" then "// 2. the board"),
  - a comment that cites a step by its number ("step 7", "Steps 1-2",
    "steps 2 to 4", "Step 9's"), also wrapped across the lines of a comment,
  - a generic control name of the old form toolkit used in code (Label1,
    Image2_, Command1, ...) or an old form name (frmPotOdds, lbllbl),
  - a file named after an old form (form1, module1, skin_form, drop_form,
    auto_watcher, frm...),
  - a Win32 handle given back by hand outside platform/ (the owning types of
    platform/handles_win.h do that),
  - more than one definition of ProgramFolder.
The comment and handle rules hold in tests/ folders too; the others only
outside them. C++ sources (.cpp, .h) get every rule, Python sources (.py) the
comment rules.
It is a guard, not a parser: it strips comments and literals, follows the
braces, and takes a brace after ")" outside a function for a function body.
"""
import io
import os
import re
import sys
import tokenize

MAX_BODY_LINES = 80
SOURCE = re.compile(r'\.(cpp|h)$')
PYTHON_SOURCE = re.compile(r'\.py$')
SKIPPED_FOLDERS = {'build', '.git', '.ci'}
TESTS_FOLDER = 'tests'

STEP_COMMENT = re.compile(r'^\s*(\(\d+\)|\d+(\.\d+)*\.?(\s*-\s*\d+(\.\d+)*\.?)?)\s*$')
# After code a bare number is a note of a value ("x = f(a);  // 18.75"); a
# step number there still ends with a point or stands in brackets.
TRAILING_STEP_COMMENT = re.compile(r'^\s*(\(\d+\)|\d+(\.\d+)*\.)\s*$')
# A number leading a comment line as a list's item does: "1.", "2)", "(3)";
# a range or a sub-number ("3-5.", "7.3.") is never an item of a list of
# one's own. A decimal ("1.5 MB") or a bare count ("6 seats") is no item.
LEADING_NUMBER = re.compile(
    r'^\s*(?:\((?P<paren>\d+)\)|(?P<item>\d+)[.)]'
    r'|(?P<other>\d+(?:\.\d+)*(?:\s*(?:-|to|and)\s*\d+(?:\.\d+)*)?[.)]))(?=\s|$)')
STEP_CITATION = re.compile(r"\bsteps?\s+\d+(?:\s*(?:-|to|and)\s*\d+)?(?:'s)?", re.IGNORECASE)
SENTENCE_END = re.compile(r'[.:!?]["\')\]]*$')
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


class Comment:
    """One line of a comment: its text without the comment marks, whether
    nothing but blanks stands before it on its line, and the comment it
    belongs to (a /* */ comment's offset in the file; None for a line
    comment, whose comment is the run of line comments on consecutive lines
    of their own it stands in)."""

    def __init__(self, line, text, own_line, block=None):
        self.line, self.text, self.own_line, self.block = line, text, own_line, block


def stands_alone(text, i):
    """Whether only blanks stand before position i on its line."""
    return not text[text.rfind('\n', 0, i) + 1:i].strip()


def split_code(text):
    """(code, comments): the code with comments, string and character
    literals blanked (line breaks kept), and each comment line as a Comment."""
    code, comments = [], []
    i, line, n = 0, 1, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            end = text.find('\n', i)
            end = n if end < 0 else end
            comments.append(Comment(line, text[i + 2:end], stands_alone(text, i)))
            code.append(' ' * (end - i))
            i = end
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = n if end < 0 else end + 2
            body = text[i:end]
            alone = stands_alone(text, i)
            for k, part in enumerate(body[2:-2].split('\n')):
                if k > 0:
                    part = re.sub(r'^\s*\*(?!/)', '', part)
                comments.append(Comment(line + k, part, alone or k > 0, block=i))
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


def python_comments(text):
    """Each comment of a Python source as a Comment."""
    comments = []
    try:
        for token in tokenize.generate_tokens(io.StringIO(text).readline):
            if token.type == tokenize.COMMENT:
                line, column = token.start
                comments.append(Comment(line, token.string[1:], not token.line[:column].strip()))
    except (tokenize.TokenError, SyntaxError):
        pass
    return comments


def comment_blocks(comments):
    """The comments, each a list of its lines: a /* */ comment, or a run of
    line comments on consecutive lines of their own (a comment after code is
    one by itself)."""
    blocks = []
    for c in comments:
        last = blocks[-1][-1] if blocks else None
        if last is not None and (
                (c.block is not None and c.block == last.block) or
                (c.block is None and last.block is None and c.own_line and last.own_line and
                 c.line == last.line + 1)):
            blocks[-1].append(c)
        else:
            blocks.append([c])
    return blocks


def continues_sentence(previous):
    """Whether the comment line after `previous` (of the same comment) goes
    on with its sentence."""
    text = previous.text.rstrip()
    return bool(text.strip()) and not SENTENCE_END.search(text)


def step_citations(block):
    """(line, text) of each step cited by its number in one comment; the
    comment's lines are read as one text, so a citation may be wrapped."""
    joined, starts = '', []
    for c in block:
        starts.append((len(joined), c.line))
        joined += c.text.strip() + ' '
    found = []
    for m in STEP_CITATION.finditer(joined):
        line = [ln for start, ln in starts if start <= m.start()][-1]
        found.append((line, m.group(0)))
    return found


def comment_faults(comments):
    """(line, fault) of each numbered step among the comments of one file."""
    faults, items = [], []
    for block in comment_blocks(comments):
        for k, c in enumerate(block):
            continues = k > 0 and continues_sentence(block[k - 1])
            if not continues and (STEP_COMMENT if c.own_line else TRAILING_STEP_COMMENT).match(c.text):
                faults.append((c.line, 'a comment that is only a step number; say what the step does'))
                continue
            m = LEADING_NUMBER.match(c.text)
            if m:
                items.append((c.line, m.group('paren') or m.group('item'), continues))
        for line, cited in step_citations(block):
            faults.append((line, f'a comment that cites "{cited}"; say what the step does (the reader has '
                                 'no numbered list to look it up in)'))
    faults += [(line, 'a comment that leads with a step number, and the file numbers no list of its own 1, 2, 3 '
                      'in order here; say what the step does')
               for line in stray_list_items(items)]
    return sorted(faults)


def stray_list_items(items):
    """The lines of the leading numbers (line, number or None for a range or
    sub-number, whether the line continues a sentence) that are no item of a
    list of the file's own: such a list starts at 1, goes up by one, and has
    more than one item. A number that continues a sentence is one only when
    it is the next item of a list ("// 1. a" then "// 2. b"); otherwise it
    is part of the sentence."""
    stray, run = [], []
    previous = 0
    for line, number, continues in items:
        if continues:
            if run and number is not None and int(number) == previous + 1:
                run.append(line)
                previous += 1
        elif number is None:
            stray.append(line)
        elif int(number) == 1:
            if len(run) == 1:
                stray += run
            run, previous = [line], 1
        elif run and int(number) == previous + 1:
            run.append(line)
            previous += 1
        else:
            stray.append(line)
    if len(run) == 1:
        stray += run
    return sorted(stray)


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


def in_tests(rel):
    return TESTS_FOLDER in rel.split('/')[:-1]


def check_python_file(path, rel, faults):
    with open(path, encoding='utf-8', errors='replace') as f:
        comments = python_comments(f.read())
    faults += [f'{rel}:{line}: {fault}' for line, fault in comment_faults(comments)]


def check_file(path, rel, faults):
    with open(path, encoding='utf-8', errors='replace') as f:
        code, comments = split_code(f.read())
    faults += [f'{rel}:{line}: {fault}' for line, fault in comment_faults(comments)]
    for number, text in enumerate(code.split('\n'), 1):
        m = RELEASE.search(text)
        if m and not (rel.startswith('platform/') and not in_tests(rel)):
            faults.append(f'{rel}:{number}: {m.group(1)} by hand; hold the handle in an owning type of '
                          'platform/handles_win.h')
    if in_tests(rel):
        return []
    for number, text in enumerate(code.split('\n'), 1):
        for m in GENERIC_NAME.finditer(text):
            faults.append(f'{rel}:{number}: "{m.group(1)}" is a name of the old form toolkit; '
                          'name it after what it is')
    for line, count in long_functions(without_preprocessor(code)):
        faults.append(f'{rel}:{line}: a function body of {count} lines (at most {MAX_BODY_LINES}); '
                      'split it into named steps')
    return [f'{rel}:{code[:m.start()].count(chr(10)) + 1}' for m in PROGRAM_FOLDER_DEFINITION.finditer(code)]


def shape_faults(root):
    """Every fault of the tree under root, one text each."""
    faults, program_folders = [], []
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_FOLDERS and not d.startswith('build'))
        for name in sorted(files):
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, '/')
            if OLD_FORM_FILE.search(name.split('.')[0].lower()) and not in_tests(rel):
                faults.append(f'{rel}: named after a form of the old program; name it after what it holds')
            if SOURCE.search(name):
                program_folders += check_file(path, rel, faults)
            elif PYTHON_SOURCE.search(name):
                check_python_file(path, rel, faults)
    if len(program_folders) > 1:
        faults.append('ProgramFolder is defined more than once: ' + ', '.join(program_folders))
    return faults


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..'))
    faults = shape_faults(root)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
