"""Runs a program under valgrind's memcheck and fails on any leak or memory
error whose stack passes through the project's own code. Reports that lie
wholly inside system libraries (such as fontconfig's caches) are counted but do
not fail: the game cannot free them, so no suppression file is needed."""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def own_frames(error, roots):
    for frame in error.iter("frame"):
        folder = frame.findtext("dir") or ""
        if any(folder.startswith(root) for root in roots):
            yield f"{frame.findtext('fn')} ({frame.findtext('file')}:{frame.findtext('line')})"


def main():
    if len(sys.argv) < 3:
        print("usage: leaks.py SOURCE_ROOT PROGRAM [ARGS...]", file=sys.stderr)
        return 2
    source = os.path.realpath(sys.argv[1])
    roots = [os.path.join(source, "src"), os.path.join(source, "tests")]
    with tempfile.TemporaryDirectory() as scratch:
        report = os.path.join(scratch, "memcheck.xml")
        run = subprocess.run(["valgrind", "--tool=memcheck", "--leak-check=full",
                              "--show-leak-kinds=definite,indirect,possible", "--xml=yes",
                              f"--xml-file={report}", *sys.argv[2:]], timeout=900)
        errors = ET.parse(report).getroot().findall("error")
    ours, theirs = [], 0
    for error in errors:
        frames = list(own_frames(error, roots))
        kind = error.findtext("kind")
        text = error.findtext("xwhat/text") or error.findtext("what") or kind
        if frames:
            ours.append(f"{kind}: {text}\n    through " + "\n    through ".join(frames[:4]))
        else:
            theirs += 1
    print(f"memcheck: {len(errors)} reports, {theirs} wholly inside system libraries, {len(ours)} in the game")
    for line in ours:
        print(line)
    if run.returncode != 0:
        print(f"memcheck: the program ended with status {run.returncode}")
        return 1
    return 1 if ours else 0


if __name__ == "__main__":
    sys.exit(main())
