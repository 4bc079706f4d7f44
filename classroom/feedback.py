#!/usr/bin/env python3
# Feedback for a student's push, from one run of check-exercise --json: the table in the job's log,
# a summary page in Markdown where the platform shows one, and the points, "Points N/11", where 0
# disks earns a point only beside another right count (an empty routine is no answer). A build
# that failed counts 0 of 11 with the compiler's first error, and a JUnit file says so.
# Nothing the routine wrote can act on the log or the page: its lines are marked in the log (a
# line that starts with "::" is a command to GitHub's runner) and fenced in the page.
#   feedback.py --json FILE --printed FILE --build-log FILE [--junit FILE] [--summary FILE]
import argparse
import json
import os
import re
import sys
from xml.sax.saxutils import quoteattr

MOST_DISKS = 10
COUNTS = MOST_DISKS + 1
SHOWN = 64 * 1024  # of what the routine printed, in the page

german = os.environ.get("LANG", "").startswith("de")


def counted(disks):
    if german:
        return "%d Scheibe" % disks if disks == 1 else "%d Scheiben" % disks
    return "%d disk" % disks if disks == 1 else "%d disks" % disks


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as file:
            return file.read()
    except OSError:
        return ""


def first_error(log):
    for line in log.splitlines():
        if re.search(r"\berror\b", line):
            # The file's name without the runner's folders.
            return re.sub(r"^\S*/", "", line.strip())
    return "the build failed" if not german else "der Bau schlug fehl"


# GitHub's runner takes a line for a command after the spaces it starts with: a mark goes first.
def indented(text):
    return "".join("    | " + line + "\n" for line in text.splitlines())


def fenced(text):
    # A fence longer than any run of backticks in the text, which then cannot close it.
    longest = max([len(run) for run in re.findall(r"`+", text)] + [2])
    fence = "`" * (longest + 1)
    return "%s text\n%s\n%s\n" % (fence, text.rstrip("\n"), fence)


def cell(text):
    text = " ".join(text.split())
    for plain, escaped in (("&", "&amp;"), ("<", "&lt;"), (">", "&gt;"), ("|", "\\|"),
                           ("`", "&#96;"), ("[", "\\["), ("]", "\\]")):
        text = text.replace(plain, escaped)
    return text


# A count's text for a routine that did not compile.
def not_built(error):
    return ("does not compile: " if not german else "lässt sich nicht übersetzen: ") + error


# A point a right count, where 0 disks earns its point only beside another right count.
def scores(right):
    others = any(right[1:])
    return [1 if is_right and (disks > 0 or others) else 0 for disks, is_right in enumerate(right)]


def junit_for_a_failed_build(path, error):
    why = not_built(error)
    cases = "".join(
        '    <testcase classname="check-exercise" name=%s>\n'
        '      <failure message=%s type="not-built"/>\n'
        '    </testcase>\n' % (quoteattr(counted(disks)), quoteattr(why))
        for disks in range(COUNTS))
    with open(path, "w", encoding="utf-8") as file:
        file.write('<?xml version="1.0" encoding="UTF-8"?>\n<testsuites>\n'
                   '  <testsuite name="check-exercise" tests="%d" failures="%d" errors="0" '
                   'skipped="0">\n%s  </testsuite>\n</testsuites>\n' % (COUNTS, COUNTS, cases))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--json", required=True)
    parser.add_argument("--printed", required=True)
    parser.add_argument("--build-log", required=True)
    parser.add_argument("--junit")
    parser.add_argument("--summary", default=os.environ.get("GITHUB_STEP_SUMMARY"))
    options = parser.parse_args()

    try:
        counts = json.loads(read(options.json))["counts"]
        built = len(counts) == COUNTS
    except (ValueError, KeyError, TypeError):
        built = False
    error = "" if built else first_error(read(options.build_log))
    if built:
        right = [bool(count.get("right")) for count in counts]
        rows = [(counted(count.get("disks", disks)), count.get("status", ""),
                 count.get("fault") or count.get("verdict", ""))
                for disks, count in enumerate(counts)]
        wrong = next((count for count in counts if not count.get("right")), None)
        fault = (wrong.get("fault") or wrong.get("verdict", "")) if wrong else ""
        picture = wrong.get("picture", "") if wrong else ""
    else:
        right = [False] * COUNTS
        rows = [(counted(disks), "not-built", "") for disks in range(COUNTS)]
        fault = not_built(error)
        picture = ""
        if options.junit:
            junit_for_a_failed_build(options.junit, error)
    points = sum(scores(right))
    score = "Points %d/%d (%.1f %%)" % (points, COUNTS, 100.0 * points / COUNTS)
    printed = read(options.printed)

    # The log: every line that holds the routine's words starts with words of ours or spaces.
    print(score)
    for name, status, sentence in rows:
        print("%-12s %-10s %s" % (name, status, sentence.replace("\n", " ")))
    if fault:
        print("First fault: " + fault.replace("\n", " "))
        sys.stdout.write(indented(picture))
    if printed.strip():
        print("What the routine printed:" if not german else "Was die Routine ausgab:")
        sys.stdout.write(indented(printed))

    if options.summary:
        page = ["## check-exercise: %s" % score.split(" (")[0], "",
                "| %s | status | %s |" % (("count", "verdict") if not german
                                         else ("Anzahl", "Urteil")),
                "|---|---|---|"]
        page += ["| %s | `%s` | %s |" % (name, status, cell(sentence))
                 for name, status, sentence in rows]
        page.append("")
        if fault:
            page.append(("**First fault:** " if not german else "**Erster Fehler:** ")
                        + cell(fault))
            page.append("")
            if picture:
                page.append(fenced(picture))
        if printed.strip():
            page.append("What the routine printed:" if not german else "Was die Routine ausgab:")
            page.append("")
            page.append(fenced(printed[:SHOWN]))
        with open(options.summary, "a", encoding="utf-8") as file:
            file.write("\n".join(page) + "\n")
    return 0 if points == COUNTS else 1


if __name__ == "__main__":
    sys.exit(main())
