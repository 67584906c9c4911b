#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The licence notices of the Windows programs, made from the build itself.

    windows-notices.py write LICENTIES.txt MAP...   makes the notices
    windows-notices.py check LICENTIES.txt MAP...   fails unless they cover every file linked

Each MAP is the linker's map of a program or library that ships (`sethulp.exe.map`). It names
every library and object file the link took something from, and each one gets the licence of
where it came from:
  - files of our own build (relative paths, or inside this repository): sethulp's MIT licence;
  - files of a library that a scripts/build-windows-*.sh built from a Debian source package into
    the cache (its prefix holds a `configuration` file that starts with package and version):
    for Qt, the LGPL-3.0 paragraph and texts and the attribution (qt_attribution.json) of each
    third-party part whose code went into the link, read from the same pinned source package;
    for any other, the licence files it installed;
  - files of a Debian package (the mingw-w64 run time and winpthreads, GCC's libstdc++ and
    libgcc, zlib for mingw): that package's copyright file as Debian ships it.
Files that our own resource objects embed (the fonts, Qt's Dutch texts) count as linked too,
read from the resource list (.qrc) each was compiled from, and get the licence of their package.
A file that fits none of them stops the script: it has no known licence. The full texts of the
licences that Debian's copyright files refer to (/usr/share/common-licenses) come at the end.
"""
import collections
import json
import os
import re
import shutil
import subprocess
import sys
import textwrap
import xml.etree.ElementTree
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parent.parent
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "sethulp"
QT_PARAGRAPH = REPOSITORY / "resources/windows/qt-lgpl.txt"
RULE = "=" * 76
# An object that rcc made from a resource list: <folder>/CMakeFiles/<target>.dir/.rcc/qrc_<name>.
RESOURCE_OBJECT = re.compile(r"^(.*)/CMakeFiles/[^/]+\.dir/(?:\./)?\.rcc/qrc_([^/]+)\.cpp\.obj$")
# Qt generates some of its sources from data whose attribution names the data file.
GENERATED_FROM = {"webgradients.css": ["webgradients.cpp"]}
SOURCE_SUFFIXES = (".c", ".cc", ".cpp", ".inc", ".macros")
DIRECTIVE = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif|else|endif|include)\b(.*)$", re.MULTILINE)
WINDOWS_MACROS = {"Q_OS_WIN", "Q_OS_WIN32", "Q_OS_WIN64", "Q_OS_WINDOWS", "_WIN32", "_WIN64",
                  "WIN32"}
OTHER_PLATFORM_MACROS = {"__APPLE__", "__linux__", "__ANDROID__", "__EMSCRIPTEN__", "__unix__"}
COMMON_LICENSE = re.compile(r"/usr/share/common-licenses/([A-Za-z0-9][A-Za-z0-9.+-]*[A-Za-z0-9+])")
# Debian's names for the licences whose texts the Qt section already holds.
QT_TEXTS = {"GPL-3", "LGPL-3"}


def read_text(path):
    data = Path(path).read_bytes()
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("latin-1")


def linked_files(map_path):
    """The input files a link took something from: {path: {member, ...}} (an empty set for an
    object file given by itself). Archives it only searched are left out."""
    text = read_text(map_path)
    files = collections.defaultdict(set)
    members, _, rest = text.partition("\nLinker script and memory map\n")
    for line in members.splitlines():
        found = re.match(r"^(\S+)\(([^()\s]+)\)$", line)
        if found:
            files[found.group(1)].add(found.group(2))
    for line in rest.splitlines():
        found = re.match(r"^LOAD (\S+)$", line)
        if found and not found.group(1).endswith(".a"):
            files[found.group(1)]
    for path in list(files):
        for embedded in embedded_files(map_path, path):
            files[embedded]
    return files


def embedded_files(map_path, object_path):
    """The files outside this repository that one of our own resource objects embeds, as the
    resource list it was compiled from names them; none for any other object."""
    found = RESOURCE_OBJECT.match(object_path)
    if not found or os.path.isabs(object_path):
        return []
    # The link ran in the build folder, which holds the map's folder.
    build = next((folder for folder in Path(map_path).resolve().parents
                  if (folder / found.group(1)).is_dir()), None)
    resource_list = build / found.group(1) / ".rcc" / f"{found.group(2)}.qrc" if build else None
    if resource_list is None or not resource_list.is_file():
        sys.exit(f"windows-notices: no resource list for {object_path}, so no licence for what "
                 "it embeds")
    names = (entry.text.strip() for entry in xml.etree.ElementTree.parse(resource_list).iter("file"))
    return [name for name in names
            if os.path.isabs(name) and REPOSITORY not in Path(name).resolve().parents]


def binary_name(map_path):
    return Path(map_path).name.removesuffix(".map")


class Source:
    """Where one linked file came from, and so which licence it carries."""

    def __init__(self, kind, key):
        self.kind, self.key = kind, key
        self.files = collections.defaultdict(set)  # path -> binaries it went into
        self.members = collections.defaultdict(set)  # member -> library basenames


def debian_owners(paths):
    """{path: Debian package} for those of the paths that a package installed."""
    candidates = collections.defaultdict(set)
    for path in paths:
        for candidate in (os.path.normpath(path), os.path.realpath(path)):
            candidates[candidate].add(path)
    found = subprocess.run(["dpkg-query", "-S", *candidates], capture_output=True, text=True)
    owners = {}
    for line in found.stdout.splitlines():
        package, _, candidate = line.partition(": ")
        for path in candidates.get(candidate, ()):
            owners[path] = package.split(":")[0]
    return owners


def origin(path, owners):
    """(kind, key) of a linked file: ("own", ""), ("prefix", folder) or ("debian", package)."""
    if not os.path.isabs(path):
        return "own", ""
    resolved = Path(os.path.normpath(path))
    if REPOSITORY in resolved.parents:
        return "own", ""
    if CACHE in resolved.parents:
        prefix = CACHE / resolved.relative_to(CACHE).parts[0]
        if (prefix / "configuration").is_file():
            return "prefix", str(prefix)
    if path in owners:
        return "debian", owners[path]
    sys.exit(f"windows-notices: no licence known for {path}: it comes from no Debian package "
             f"and from no library built into {CACHE}")


def gather(maps):
    links = {map_path: linked_files(map_path) for map_path in maps}
    owners = debian_owners({path for files in links.values() for path in files
                            if os.path.isabs(path)})
    sources = {}
    for map_path, files in links.items():
        for path, members in files.items():
            kind, key = origin(path, owners)
            source = sources.setdefault((kind, key), Source(kind, key))
            source.files[path].add(binary_name(map_path))
            for member in members:
                source.members[member].add(Path(path).name)
    return sources


def file_lines(source):
    return [f"Bestand: {Path(path).name} (in {', '.join(sorted(binaries))})"
            for path, binaries in sorted(source.files.items(), key=lambda item: Path(item[0]).name)]


def section(title, facts, body):
    return "\n".join([RULE, title, *facts, RULE, "", body.strip("\n"), "", ""])


def prefix_build(prefix):
    """(package, version, patches) from the configuration a build script recorded."""
    lines = (Path(prefix) / "configuration").read_text().splitlines()
    package, version = lines[0].split()
    patches = [line for line in lines[1:] if re.fullmatch(r"[\w.+-]+\.(patch|diff)", line)]
    return package, version, patches


def debian_source(package, version):
    """The source package as it was built, unpacked without its patches (which touch no
    licence), in a cache folder of its own; only src/, util/ and LICENSES/ are kept."""
    folder = CACHE / f"{package}-{version}-source"
    if (folder / "complete").is_file():
        return next(path for path in folder.iterdir() if path.is_dir() and path.name != "apt")
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    subprocess.run(["bash", "-c", 'source scripts/debian-source.sh && fetch_debian_source "$@"',
                    "fetch", package, version, str(folder)], cwd=REPOSITORY, check=True)
    tarball = next((folder / "source").glob("*.orig.tar.xz"))
    subprocess.run(["tar", "-xf", str(tarball), "-C", str(folder), "--wildcards",
                    "*/src/*", "*/util/*", "*/LICENSES/*"], check=True)
    shutil.rmtree(folder / "source")
    shutil.rmtree(folder / "apt")
    (folder / "complete").touch()
    return next(path for path in folder.iterdir() if path.is_dir())


def on_windows(condition):
    """True, False or None (cannot tell) for a preprocessor condition on a Windows build, as far
    as it is about the platform: Qt keeps other platforms' code under Q_OS_ macros."""
    condition = re.sub(r"defined\s*\(?\s*(\w+)\s*\)?", r"\1", condition.split("//")[0])
    operators = set(re.findall(r"&&|\|\|", condition))
    if len(operators) > 1:
        return None
    values = []
    for term in re.split(r"&&|\|\|", condition):
        term = term.strip().strip("()").strip()
        negated = term.startswith("!")
        name = term.lstrip("!").strip().strip("()")
        if name in WINDOWS_MACROS:
            values.append(not negated)
        elif name.startswith("Q_OS_") or name in OTHER_PLATFORM_MACROS:
            values.append(negated)
        else:
            values.append(None)
    if operators == {"||"}:
        return True if True in values else (False if all(v is False for v in values) else None)
    return False if False in values else (True if all(values) else None)


def windows_includes(text):
    """The files a source includes outside the blocks that only other platforms compile."""
    included = []
    branches = []  # per open #if: [this branch compiled?, an earlier branch surely taken?]
    for directive, rest in DIRECTIVE.findall(text):
        if directive in ("if", "ifdef", "ifndef"):
            condition = {"ifdef": rest, "ifndef": "!" + rest.strip()}.get(directive, rest)
            value = on_windows(condition)
            branches.append([value is not False, value is True])
        elif directive == "elif" and branches:
            value = on_windows(rest)
            branches[-1] = [not branches[-1][1] and value is not False,
                            branches[-1][1] or value is True]
        elif directive == "else" and branches:
            branches[-1][0] = not branches[-1][1]
        elif directive == "endif" and branches:
            branches.pop()
        elif directive == "include" and all(compiled for compiled, _ in branches):
            name = re.match(r'\s*[<"]([^>"]+)[>"]', rest)
            if name:
                included.append(name.group(1))
    return included


def used_names(tree, members):
    """The file names of the Qt sources whose code went into the link, with the libraries that
    hold it: each linked object's source and what Qt's own sources #include for Windows
    (Qt includes some third-party code, and generated tables, into its own files)."""
    by_name = collections.defaultdict(list)
    for path in (tree / "src").rglob("*"):
        if path.is_file():
            by_name[path.name].append(path)
    used = collections.defaultdict(set)
    # A third-party library's own objects include only its own files, whose generic names
    # (config.h) other parts share; third-party code that Qt's sources include is followed.
    pending = [(member.removesuffix(".obj"), libraries, False)
               for member, libraries in members.items()]
    while pending:
        name, libraries, was_included = pending.pop()
        if libraries <= used[name]:
            continue
        used[name] |= libraries
        for path in by_name.get(name, []):
            if "3rdparty" in path.parts and not was_included:
                continue
            for included in windows_includes(read_text(path)):
                included_name = Path(included).name
                if included_name.endswith(SOURCE_SUFFIXES):
                    pending.append((included_name, libraries, True))
                else:
                    used[included_name] |= libraries
    return used


def covered_names(folder, attribution):
    """The names of the files an attribution covers: its Path or Files, or else its folder."""
    listed = attribution.get("Path") or attribution.get("Files") or ""
    paths = [folder / name for name in re.split(r"[\s,]+", listed) if name]
    paths = [path for path in paths if path.exists()] or [folder]
    names = set()
    for path in paths:
        files = path.rglob("*") if path.is_dir() else [path]
        names |= {file.name for file in files if file.is_file()}
    for data, generated in GENERATED_FROM.items():
        if data in names:
            names.update(generated)
    return names


def attribution_body(folder, attribution):
    parts = []
    copyright_file = attribution.get("CopyrightFile")
    if copyright_file:
        parts.append(read_text(folder / copyright_file))
    elif attribution.get("Copyright"):
        parts.append(attribution["Copyright"])
    licence_files = attribution.get("LicenseFiles") or [attribution.get("LicenseFile")]
    parts += [read_text(folder / name) for name in licence_files if name]
    return "\n\n".join(part.strip("\n") for part in parts)


def qt_sections(source, package, version, patches):
    """Qt's own section (the paragraph, the LGPL-3.0 and GPL-3.0 texts), then one for each
    third-party part whose code went into the link."""
    tree = debian_source(package, version)
    qt_version = upstream_version(version)
    paragraph = "".join(line for line in QT_PARAGRAPH.read_text().splitlines(keepends=True)
                        if not line.startswith("#"))
    for name, value in {"QT_VERSION": qt_version, "QT_SOURCE_PACKAGE": package,
                        "QT_SOURCE_VERSION": version,
                        "QT_PATCHES": "".join(f"  {patch}\n" for patch in patches)}.items():
        paragraph = paragraph.replace(f"@{name}@", value)
    sections = [(f"Qt {qt_version}", [
        "Licentie: LGPL-3.0-only (de tekst staat hieronder, met die van de GPL-3.0)",
        *file_lines(source)], paragraph + "\n" + read_text(tree / "LICENSES/LGPL-3.0-only.txt")
        + "\n" + read_text(tree / "LICENSES/GPL-3.0-only.txt"))]

    used = used_names(tree, source.members)
    attributions = []
    for json_path in sorted([*(tree / "src").rglob("qt_attribution.json"),
                             *(tree / "util").rglob("qt_attribution.json")]):
        entries = json.loads(read_text(json_path), strict=False)
        for entry in entries if isinstance(entries, list) else [entries]:
            libraries = set().union(*(used[name] for name in
                                      covered_names(json_path.parent, entry) if name in used))
            if libraries:
                attributions.append((json_path.parent, entry, libraries))
    for folder, entry, libraries in attributions:
        title = f"In Qt: {entry['Name']}" + (f" {entry['Version']}" if "Version" in entry else "")
        facts = [f"Licentie: {entry.get('LicenseId') or entry.get('License')}",
                 f"Zit in: {', '.join(sorted(libraries))}",
                 f"Bron: {folder.relative_to(tree.parent)}"]
        sections.append((title, facts, attribution_body(folder, entry)))
    return sections


def prefix_licence_files(prefix):
    """The licence files a library's own install put into its prefix."""
    files = [path for path in sorted(prefix.iterdir())
             if path.is_file() and re.match(r"(LICENSE|COPYING|COPYRIGHT)", path.name)]
    for folder in ("share/licenses", "etc/licenses"):
        if (prefix / folder).is_dir():
            files += sorted(path for path in (prefix / folder).rglob("*") if path.is_file())
    return files


def upstream_version(debian_version):
    return re.split(r"[+-]", debian_version)[0]


def debian_version(package):
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                          capture_output=True, text=True, check=True).stdout


def write(output, maps):
    sources = gather(maps)
    sections = []
    own = sources.pop(("own", ""), None)
    if own:
        sections.append(("sethulp", ["Licentie: MIT (de tekst staat in LICENSE.txt)",
                                     *file_lines(own)],
                         "sethulp zelf; de tekst van zijn licentie staat in LICENSE.txt."))
    referenced = {}
    packaged = {}
    included = set()  # the full licence texts already in the file
    for (kind, key), source in sorted(sources.items()):
        if kind == "prefix":
            prefix = Path(key)
            package, version, patches = prefix_build(prefix)
            if package == "qt6-base":
                sections += qt_sections(source, package, version, patches)
                included.update(QT_TEXTS)
                continue
            licences = prefix_licence_files(prefix)
            if not licences:
                sys.exit(f"windows-notices: {prefix} holds no licence file")
            body = "\n\n".join(f"--- {path.relative_to(prefix)} ---\n\n{read_text(path).strip()}"
                               for path in licences)
            sections.append((f"{package} {upstream_version(version)}", [
                f"Gebouwd uit Debians bronpakket {package} {version}", *file_lines(source)],
                             body))
        else:
            copyright_file = os.path.realpath(f"/usr/share/doc/{key}/copyright")
            packaged.setdefault(copyright_file, []).append(source)
    # Debian's packages of one source share one copyright file: one section for them all.
    for copyright_file, packages in sorted(packaged.items()):
        text = read_text(copyright_file)
        referenced.update({name.rstrip("."): None for name in COMMON_LICENSE.findall(text)})
        names = [f"{source.key} {debian_version(source.key)}" for source in packages]
        sections.append((f"Debian-pakket {', '.join(names)}", [
            "Licenties: zie het copyright-bestand van Debian hieronder",
            *[line for source in packages for line in file_lines(source)]], text))

    for name in sorted(referenced):
        path = Path(os.path.realpath(f"/usr/share/common-licenses/{name}"))
        if path.name in included or not path.is_file():
            continue
        included.add(path.name)
        sections.append((f"Licentietekst {path.name}", [
            "De volledige tekst waarnaar een copyright-bestand hierboven verwijst"],
                         read_text(path)))

    binaries = ", ".join(sorted({binary_name(path) for path in maps}))
    introduction = textwrap.fill(
        f"sethulp zelf valt onder de MIT-licentie (LICENSE.txt). In {binaries} zijn ook de "
        "onderstaande bibliotheken gelinkt, elk onder zijn eigen licentie. Per onderdeel volgen "
        "de bestanden die erin zijn gelinkt, en de licentie- en copyrightteksten zoals ze bij "
        "dat onderdeel horen. Dit bestand is bij het bouwen gemaakt door "
        "scripts/windows-notices.py, uit wat de linker werkelijk heeft gebruikt.", 76)
    heading = ["Licenties van de onderdelen van sethulp voor Windows", "=" * 52, "",
               introduction, "",
               "Inhoud", *[f"  {number}. {title}" for number, (title, _, _) in
                           enumerate(sections, 1)], "", ""]
    body = "".join(section(f"{number}. {title}", [f"   {fact}" for fact in facts], text)
                   for number, (title, facts, text) in enumerate(sections, 1))
    Path(output).write_text("\n".join(heading) + body, encoding="utf-8")
    print(f"{output}: {len(sections)} onderdelen")


def check(notices, maps):
    """Fails unless every file of every link has an entry, and the Qt paragraph and the texts
    of the LGPL-3.0 and GPL-3.0 are there."""
    text = read_text(notices)
    entries = set(re.findall(r"^ *Bestand: (\S+) \(in ", text, re.MULTILINE))
    linked = {(Path(path).name, binary_name(map_path)) for map_path in maps
              for path in linked_files(map_path)}
    missing = sorted(f"{name} (in {binary})" for name, binary in linked if name not in entries)
    flat = " ".join(text.split())
    for needed in ("Licentie: LGPL-3.0-only", "sethulp gebruikt Qt",
                   "GNU LESSER GENERAL PUBLIC LICENSE Version 3, 29 June 2007",
                   "GNU GENERAL PUBLIC LICENSE Version 3, 29 June 2007"):
        if needed not in flat:
            missing.append(needed)
    if missing:
        print(f"{notices} lacks:", *missing, sep="\n  ")
        sys.exit(1)
    print(f"{notices}: an entry for each of the {len(linked)} files linked into "
          f"{', '.join(binary_name(path) for path in maps)}")


if __name__ == "__main__":
    if len(sys.argv) < 4 or sys.argv[1] not in ("write", "check"):
        sys.exit(__doc__)
    {"write": write, "check": check}[sys.argv[1]](sys.argv[2], sys.argv[3:])
