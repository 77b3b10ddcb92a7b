#!/usr/bin/env python3
"""The shape checker (scripts/check_program_shape.py) on small trees of one
file each: what it reports, and what it lets pass."""
import importlib.util
import os
import re
import tempfile
import unittest

_SPEC = importlib.util.spec_from_file_location(
    'check_program_shape', os.path.join(os.path.dirname(__file__), '..', 'check_program_shape.py'))
shape = importlib.util.module_from_spec(_SPEC)
_SPEC.loader.exec_module(shape)

# What a fault says, by the word the cases use for it.
KINDS = {
    'cites': 'a comment that cites',
    'leads': 'a comment that leads with a step number',
    'only': 'a comment that is only a step number',
    'by hand': 'by hand; hold the handle',
    'old name': 'a name of the old form toolkit',
}

# (file, its text, the faults expected as (line, kind)).
CASES = [
    # A comment that leads with a step number.
    ('a.cpp', '// 4. The bar keeps what it showed.\n', [(1, 'leads')]),
    ('a.cpp', '// 3-5. The cards.\n', [(1, 'leads')]),
    ('a.cpp', '// (3) The seats.\n', [(1, 'leads')]),
    ('a.cpp', '// 2) The pot.\n', [(1, 'leads')]),
    ('a.cpp', 'int x = 1;  // 2. The pot.\n', [(1, 'leads')]),
    # ... unless the file numbers its own lists 1, 2, 3 in order.
    ('a.cpp', '// 1. The cards.\n// 2. The ranks.\n// 3. The runs.\n', []),
    ('a.cpp', '// 1. a.\n// 2. b.\nvoid f() {}\n// 1. c.\n// 2. d.\n', []),
    ('a.cpp', '// In order:\n// 1. a\n// 2. b\n', []),
    ('a.cpp', '// 1. a.\n// 2. b.\n// 18. c.\n', [(3, 'leads')]),
    ('a.cpp', '// 1. Outside the guard.\n', [(1, 'leads')]),
    ('a.cpp', '// 3. The seats.\n// 1. The guard.\n', [(1, 'leads'), (2, 'leads')]),
    # A line that continues the sentence above it leads nothing; one after a
    # finished sentence, or after code, does.
    ('a.cpp', '// beside the other tests it took once over\n// 20. A longer wait costs nothing.\n', []),
    ('a.cpp', '// the amount is\n// 10. big blinds or more\n', []),
    ('a.cpp', '// It took over 20 s.\n// 20. A longer wait costs nothing.\n', [(2, 'leads')]),
    ('a.cpp', '// the amount is\n\n// 10. big blinds\n', [(3, 'leads')]),
    ('a.cpp', '// the amount is\nint x;  // 10. big blinds\n', [(2, 'leads')]),
    # Decimals and counts are no step numbers.
    ('a.cpp', '// 1.5 MB of hands.\n// 6 seats: index 7.\n// 1: the first rule.\nint x;  // 18.75\n', []),
    # A comment that cites a step by its number, also wrapped.
    ('a.cpp', '// Steps 1-2: the chart.\n', [(1, 'cites')]),
    ('a.h', "// Step 9's walk: the blinds.\n", [(1, 'cites')]),
    ('a.cpp', '// The tests of steps 2 to 4.\n', [(1, 'cites')]),
    ('a.cpp', '// The test of step\n// 7 takes its place.\n', [(1, 'cites')]),
    ('a.cpp', '// In steps of 5 pixels, step by step.\n', []),
    ('a.cpp', 'const char* k = "step 3";\n', []),
    # A comment that is only a step number; after code only as a step is
    # written, a bare number there being a value.
    ('a.cpp', '// 7.\n', [(1, 'only')]),
    ('a.cpp', '  // 7.3 - 7.5\n', [(1, 'only')]),
    ('a.cpp', 'int x = f();  // 7.\n', [(1, 'only')]),
    ('a.cpp', 'int x = f();  // 39116\n', []),
    # Block comments, line by line.
    ('a.cpp', '/* 1. a\n * 2. b\n */\n', []),
    ('a.cpp', '/*\n * 4. The bar.\n */\nint x;\n', [(2, 'leads')]),
    ('a.cpp', 'int x;  /* The range.\n   7.3 - 7.5 */\n', [(2, 'only')]),
    # Python comments, not strings.
    ('a.py', '# 4. The bar.\nx = 1\n', [(1, 'leads')]),
    ('a.py', "s = '# Step 6 of the procedure'\n", []),
    ('a.py', '# The test of step\n# 7.\nx = 1\n', [(1, 'cites')]),
    # The comment rules hold in tests/ folders too.
    ('overlay/tests/a_test.cpp', '// 20. A longer wait costs nothing.\n', [(1, 'leads')]),
    ('overlay/tests/a_test.cpp', '// As in step 7.\n', [(1, 'cites')]),
    # Handles given back by hand: only the owning types of platform/ do it.
    ('overlay/a_win.cpp', 'void f(HWND w) { DestroyWindow(w); }\n', [(1, 'by hand')]),
    ('overlay/tests/a_win_test.cpp', 'void f(HWND w) { DestroyWindow(w); }\n', [(1, 'by hand')]),
    ('platform/tests/a_win_test.cpp', 'void f(HDC dc) { ReleaseDC(nullptr, dc); }\n', [(1, 'by hand')]),
    ('platform/handles_win.h', 'void f(HWND w) { DestroyWindow(w); }\n', []),
    # The naming rules hold outside tests/ folders only.
    ('overlay/a.cpp', 'int Label1 = 0;\n', [(1, 'old name')]),
    ('overlay/tests/a_test.cpp', 'int Label1 = 0;\n', []),
]


def found_faults(path, text):
    """(line, kind) of each fault the checker reports for a tree holding
    only `text` at `path`."""
    with tempfile.TemporaryDirectory() as root:
        full = os.path.join(root, *path.split('/'))
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as f:
            f.write(text)
        found = []
        for fault in shape.shape_faults(root):
            m = re.match(re.escape(path) + r':(\d+): (.*)$', fault)
            assert m, fault
            kinds = [kind for kind, words in KINDS.items() if words in m.group(2)]
            assert len(kinds) == 1, fault
            found.append((int(m.group(1)), kinds[0]))
        return sorted(found)


class ProgramShapeChecker(unittest.TestCase):
    def test_cases(self):
        for path, text, expected in CASES:
            with self.subTest(path=path, text=text):
                self.assertEqual(found_faults(path, text), expected)


if __name__ == '__main__':
    unittest.main()
