#!/usr/bin/env python3
"""Installed-layout and package check.

Usage: check_install.py --build BUILD_DIR --cmake CMAKE --cpack CPACK --e2e E2E.py

1. Installs the build into a temporary prefix (with a space in its name, as a user's choice
   may have) and checks the layout: the program, its web-engine module and the content
   folders side by side, the launcher, the desktop entry and the icons; no generator script
   or video source among the content.
2. Starts the installed program the way the desktop entry does (its Exec in its Path) and,
   through the end-to-end suite, sees the main page, the topic pages' content and a video's
   first frame; then the launcher from another working directory plays a video as well.
3. Builds the Debian package with CPack and checks that its declared dependencies, with
   everything they depend on, provide every shared library the program's processes mapped
   in those runs.
"""

import argparse
import configparser
import glob
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

PAGES = [f"{d}/{n}.htm" for d in (1, 2) for n in range(5)] + ["3/0.htm"]
VIDEOS = [f"video/{n}.wmv" for n in (1, 2, 3)]
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)

failures = []


def fail(message):
    failures.append(message)
    print(f"FAIL {message}", flush=True)


def check(condition, message):
    if not condition:
        fail(message)
    return condition


def run(cmd, **kw):
    print("+ " + " ".join(shlex.quote(c) for c in cmd), flush=True)
    return subprocess.run(cmd, **kw)


def check_layout(prefix):
    app = os.path.join(prefix, "lib/project1")
    for rel in ["Project1", "project1_webengine.so", "common/page.css"] + PAGES + VIDEOS:
        check(os.path.isfile(os.path.join(app, rel)), f"installed: lib/project1/{rel} missing")
    check(os.access(os.path.join(app, "Project1"), os.X_OK), "installed program not executable")
    launcher = os.path.join(prefix, "bin/project1")
    check(os.access(launcher, os.X_OK), "installed: bin/project1 launcher missing")
    for size in ICON_SIZES:
        check(os.path.isfile(os.path.join(prefix, f"share/icons/hicolor/{size}x{size}/apps/"
                                                  "project1.png")), f"icon {size}px missing")
    check(os.path.isfile(os.path.join(prefix, "share/icons/hicolor/scalable/apps/project1.svg")),
          "scalable icon missing")
    stray = [p for pattern in ("**/*.py", "**/*.sh", "**/src")
             for p in glob.glob(os.path.join(app, pattern), recursive=True)]
    check(not stray, f"generator files installed with the content: {stray}")
    return app, launcher


def read_entry(prefix):
    path = os.path.join(prefix, "share/applications/project1.desktop")
    if not check(os.path.isfile(path), "desktop entry missing"):
        return None
    if shutil.which("desktop-file-validate"):
        res = run(["desktop-file-validate", path], capture_output=True, text=True)
        check(res.returncode == 0 and not res.stdout.strip(),
              f"desktop entry does not validate: {res.stdout.strip()}")
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    entry = parser["Desktop Entry"]
    check(entry.get("Categories", "").split(";")[0] == "Education", "category is not Education")
    check(entry.get("Icon") == "project1", "icon is not project1")
    check(any("а" <= c <= "я" for c in entry.get("Name", "").lower()), "name is not Russian")
    check(bool(entry.get("Comment")), "no comment")
    exec_args = shlex.split(entry.get("Exec", ""))
    work = entry.get("Path", "")
    if not check(exec_args and os.access(exec_args[0], os.X_OK),
                 f"Exec {entry.get('Exec')!r} does not name the installed program"):
        return None
    check(all(os.path.isfile(os.path.join(work, v)) for v in VIDEOS),
          f"the entry's working directory {work!r} does not make the videos resolve")
    return exec_args[0], work


def e2e(args, program, cwd, only, shots, loaded):
    cmd = [sys.executable, args.e2e, "--program", program, "--cwd", cwd, "--shots", shots,
           "--loaded", loaded]
    for o in only:
        cmd += ["--only", o]
    res = run(cmd)
    check(res.returncode == 0, f"the installed program failed the end-to-end run from {cwd}")
    with open(loaded) as f:
        return {line.strip() for line in f if line.strip()}


def package_of(path):
    """The Debian package that owns a file, trying the merged-/usr alias too."""
    candidates = [path]
    if path.startswith("/usr/lib/"):
        candidates.append(path[len("/usr"):])
    elif path.startswith("/lib/"):
        candidates.append("/usr" + path)
    for p in candidates:
        res = subprocess.run(["dpkg-query", "-S", p], capture_output=True, text=True)
        if res.returncode == 0:
            return res.stdout.split(":")[0].split(",")[0].strip()
    return None


def closure(depends):
    names = [d.split("(")[0].strip() for alt in depends.split(",") for d in alt.split("|")]
    res = subprocess.run(["apt-cache", "depends", "--recurse", "--no-recommends", "--no-suggests",
                          "--no-conflicts", "--no-breaks", "--no-replaces", "--no-enhances"] +
                         names, capture_output=True, text=True)
    found = set(names)
    for line in res.stdout.splitlines():
        line = line.strip()
        if line.startswith(("Depends:", "PreDepends:")):
            line = line.split(":", 1)[1].strip()
        found.add(line.strip("<>").split(":")[0])
    return found


def check_package(args, tmp, loaded, prefix):
    out = os.path.join(tmp, "deb")
    res = run([args.cpack, "-G", "DEB", "-B", out, "--config",
               os.path.join(args.build, "CPackConfig.cmake")], capture_output=True, text=True)
    debs = glob.glob(os.path.join(out, "*.deb"))
    if not check(res.returncode == 0 and debs, f"cpack -G DEB failed: {res.stdout[-2000:]}"
                                               f"{res.stderr[-2000:]}"):
        return
    deb = debs[0]
    depends = subprocess.run(["dpkg-deb", "-f", deb, "Depends"], capture_output=True,
                             text=True).stdout.strip()
    print(f"package {os.path.basename(deb)} depends on: {depends}", flush=True)
    contents = subprocess.run(["dpkg-deb", "-c", deb], capture_output=True, text=True).stdout
    for rel in ("usr/lib/project1/Project1", "usr/share/applications/project1.desktop",
                "usr/lib/project1/1/0.htm"):
        check(f"./{rel}" in contents, f"package lacks /{rel}")
    provided = closure(depends)
    missing = {}
    libs = sorted(p for p in loaded
                  if not p.startswith(prefix) and ".so" in os.path.basename(p))
    for path in libs:
        owner = package_of(path)
        if owner is None:
            fail(f"no Debian package owns {path}")
        elif owner not in provided:
            missing.setdefault(owner, []).append(path)
    for owner, paths in missing.items():
        fail(f"the package's dependencies do not bring {owner}, which provides {paths[0]}")
    print(f"{len(libs)} shared libraries loaded; {len(provided)} packages in the dependencies' "
          f"closure", flush=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", required=True)
    ap.add_argument("--cmake", required=True)
    ap.add_argument("--cpack", required=True)
    ap.add_argument("--e2e", required=True)
    args = ap.parse_args()
    with tempfile.TemporaryDirectory(prefix="install-check-") as tmp:
        prefix = os.path.join(tmp, "my programs")
        res = run([args.cmake, "--install", args.build, "--prefix", prefix],
                  stdout=subprocess.DEVNULL)
        if not check(res.returncode == 0, "cmake --install failed"):
            return 1
        app, launcher = check_layout(prefix)
        entry = read_entry(prefix)
        loaded = set()
        shots = os.path.join(args.build, "install-shots")
        if entry:
            program, work = entry
            loaded |= e2e(args, program, work, ["navigation table", "video frame"],
                          shots, os.path.join(tmp, "loaded1"))
        # From a terminal: the launcher finds its folder wherever it is started.
        loaded |= e2e(args, launcher, tmp, ["video frame"], shots, os.path.join(tmp, "loaded2"))
        check_package(args, tmp, loaded, prefix)
    print(f"install check: {'FAIL' if failures else 'PASS'} ({len(failures)} faults)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
