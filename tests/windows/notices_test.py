#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""How scripts/windows-notices.py reads a link and Qt's sources: which files went into the
program, which code a Windows build compiles, which third-party parts that brings in, and that
its check fails on a notices file without an entry for a linked file."""
import contextlib
import importlib.util
import io
import tempfile
import textwrap
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts/windows-notices.py"
module_source = importlib.util.spec_from_file_location("windows_notices", SCRIPT)
notices = importlib.util.module_from_spec(module_source)
module_source.loader.exec_module(notices)

# A linker map as GNU ld writes it for a static Windows program, cut down: two archives gave
# members, one was searched and gave nothing, and three object files were given by themselves.
MAP = """\
Archive member included to satisfy reference by file (symbol)

/q/lib/libQt6Core.a(qstring.cpp.obj)
                              CMakeFiles/sethulp.dir/main.cpp.obj (QString::fromUtf8)
/q/lib/libQt6Core.a(qhash.cpp.obj)
                              /q/lib/libQt6Core.a(qstring.cpp.obj) (qHash)
/usr/lib/gcc/x86_64-w64-mingw32/12-posix/../../../../x86_64-w64-mingw32/lib/libmingwex.a(lib64_libmingwex_a-fesetenv.o)
                              /q/lib/libQt6Core.a(qhash.cpp.obj) (fesetenv)

Discarded input sections

Linker script and memory map

LOAD /usr/lib/gcc/x86_64-w64-mingw32/12-posix/../../../../x86_64-w64-mingw32/lib/crt2.o
LOAD CMakeFiles/sethulp.dir/main.cpp.obj
LOAD /q/lib/libQt6Core.a
LOAD /q/lib/libQt6Network.a
LOAD /usr/lib/gcc/x86_64-w64-mingw32/12-posix/crtend.o
"""


def write_files(root, files):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text))


class LinkedFilesTest(unittest.TestCase):
    def test_members_and_objects_but_not_archives_that_gave_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            map_path = Path(folder) / "sethulp.exe.map"
            map_path.write_text(MAP)
            files = notices.linked_files(map_path)
        mingw = "/usr/lib/gcc/x86_64-w64-mingw32/12-posix/../../../../x86_64-w64-mingw32/lib/"
        self.assertEqual(dict(files), {
            "/q/lib/libQt6Core.a": {"qstring.cpp.obj", "qhash.cpp.obj"},
            mingw + "libmingwex.a": {"lib64_libmingwex_a-fesetenv.o"},
            mingw + "crt2.o": set(),
            "CMakeFiles/sethulp.dir/main.cpp.obj": set(),
            "/usr/lib/gcc/x86_64-w64-mingw32/12-posix/crtend.o": set(),
        })


class WindowsIncludesTest(unittest.TestCase):
    CASES = {
        "another platform's branch and its else": ("""\
            #include "all.h"
            #if defined(Q_OS_UNIX)
            # if defined(Q_OS_DARWIN)
            #  include "cf.h"
            # else
            #  include "glib.h"
            # endif
            #else
            #  include "windows.h"
            #endif
            """, ["all.h", "windows.h"]),
        "negated Windows, then a bare platform macro": ("""\
            #if !defined(Q_OS_WIN)
            #include "unix.h"
            #else
            #include "win.h"
            #endif
            #ifdef Q_OS_LINUX
            #include "valgrind_p.h"
            #endif
            """, ["win.h"]),
        "a condition it cannot tell keeps both branches until Windows is sure": ("""\
            #if QT_CONFIG(thing)
            #include "thing.h"
            #elif defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
            #include "native.h"
            #else
            #include "fallback.h"
            #endif
            """, ["thing.h", "native.h"]),
    }

    def test_cases(self):
        for name, (source, expected) in self.CASES.items():
            with self.subTest(name):
                self.assertEqual(notices.windows_includes(textwrap.dedent(source)), expected)


class QtPartsTest(unittest.TestCase):
    """A Qt source tree in small: a hash that includes SHA-3 code, which includes its endian
    header; a bundled library whose own config.h shares its name with another part's."""

    FILES = {
        "src/corelib/tools/qcryptographichash.cpp": """\
            #include "../../3rdparty/sha3/KeccakSponge.c"
            #ifdef Q_OS_DARWIN
            #include <private/qcore_mac_p.h>
            #endif
            """,
        "src/3rdparty/sha3/KeccakSponge.c": '#include "brg_endian.h"\n',
        "src/3rdparty/sha3/brg_endian.h": "\n",
        "src/3rdparty/sha3/KeccakSponge.h": "\n",
        "src/3rdparty/libpng/png.c": '#include "config.h"\n',
        "src/3rdparty/pcre2/config.h": "\n",
        "src/3rdparty/pcre2/pcre2_compile.c": '#include "config.h"\n',
        "src/corelib/kernel/qcore_mac_p.h": "\n",
    }

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.tree = Path(folder.name)
        write_files(self.tree, self.FILES)
        self.used = notices.used_names(self.tree, {
            "qcryptographichash.cpp.obj": {"libQt6Core.a"},
            "png.c.obj": {"libQt6BundledLibpng.a"}})

    def covered(self, folder, attribution):
        names = notices.covered_names(self.tree / folder, attribution)
        return set().union(*(self.used[name] for name in names if name in self.used))

    def test_included_third_party_code_is_followed_to_its_headers(self):
        self.assertEqual(self.covered("src/3rdparty/sha3", {"Files": "brg_endian.h"}),
                         {"libQt6Core.a"})
        self.assertEqual(self.covered("src/3rdparty/sha3", {"Files": "KeccakSponge.c x.h"}),
                         {"libQt6Core.a"})

    def test_parts_not_linked_are_left_out(self):
        self.assertEqual(self.covered("src/corelib/kernel", {"Path": "qcore_mac_p.h"}), set())
        self.assertEqual(self.covered("src/3rdparty/pcre2", {}), set())

    def test_a_bundled_library_is_its_own_part(self):
        self.assertEqual(self.covered("src/3rdparty/libpng", {}), {"libQt6BundledLibpng.a"})


class CheckTest(unittest.TestCase):
    ENTRIES = ["libQt6Core.a", "libmingwex.a", "crt2.o", "main.cpp.obj", "crtend.o"]
    QT = """\
        Licentie: LGPL-3.0-only
        sethulp gebruikt Qt 6.4.2
                           GNU LESSER GENERAL PUBLIC LICENSE
                               Version 3, 29 June 2007
                            GNU GENERAL PUBLIC LICENSE
                               Version 3, 29 June 2007
        """

    def run_check(self, entries):
        with tempfile.TemporaryDirectory() as folder:
            map_path = Path(folder) / "sethulp.exe.map"
            map_path.write_text(MAP)
            text = textwrap.dedent(self.QT) + "".join(
                f"   Bestand: {entry} (in sethulp.exe)\n" for entry in entries)
            notices_path = Path(folder) / "LICENTIES.txt"
            notices_path.write_text(text)
            output = io.StringIO()
            with contextlib.redirect_stdout(output):
                try:
                    notices.check(notices_path, [map_path])
                except SystemExit as exit:
                    return exit.code, output.getvalue()
            return 0, output.getvalue()

    def test_every_linked_file_has_an_entry(self):
        self.assertEqual(self.run_check(self.ENTRIES)[0], 0)

    def test_a_missing_entry_fails_and_is_named(self):
        status, output = self.run_check([e for e in self.ENTRIES if e != "libmingwex.a"])
        self.assertEqual(status, 1)
        self.assertIn("libmingwex.a (in sethulp.exe)", output)


if __name__ == "__main__":
    unittest.main()
