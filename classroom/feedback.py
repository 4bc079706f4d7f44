#!/usr/bin/env python3
# Feedback for a student's push, from check-submissions run on a class of one, the student's
# routine: the table in the job's log, a summary page in Markdown where the platform shows one,
# and the points, "Points N/11", where 0 disks earns a point only beside another right count (an
# empty routine is no answer). The points come from the judge's own results, which the routine
# cannot reach; a routine that does not compile counts 0 of 11 with the compiler's first error.
# Nothing the routine wrote (the list's lines quoted in a fault) can act on the log or the page:
# a line of the log starts with words of ours (a line that starts with "::" is a command to
# GitHub's runner), and the page escapes or fences it.
#   feedback.py --results RESULTS.JSON --log FILE [--junit FILE] [--summary FILE]
import argparse
import json
import os
import re
import shutil
import sys
from xml.sax.saxutils import quoteattr

MOST_DISKS = 10
COUNTS = MOST_DISKS + 1
# The submission's name in the class of one that check-submissions judges.
NAME = "check-exercise"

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
    said = [line.strip() for line in log.splitlines() if line.strip()]
    return said[-1] if said else ("the build failed" if not german else "der Bau schlug fehl")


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


# A point a right count, where 0 disks earns its point only beside another right count.
def scores(right):
    others = any(right[1:])
    return [1 if is_right and (disks > 0 or others) else 0 for disks, is_right in enumerate(right)]


def junit_for_no_judge(path, why):
    cases = "".join(
        '    <testcase classname="check-exercise" name=%s>\n'
        '      <failure message=%s type="not-judged"/>\n'
        '    </testcase>\n' % (quoteattr(counted(disks)), quoteattr(why))
        for disks in range(COUNTS))
    with open(path, "w", encoding="utf-8") as file:
        file.write('<?xml version="1.0" encoding="UTF-8"?>\n<testsuites>\n'
                   '  <testsuite name="check-exercise" tests="%d" failures="%d" errors="0" '
                   'skipped="0">\n%s  </testsuite>\n</testsuites>\n' % (COUNTS, COUNTS, cases))


# The one student's row of a check-submissions run: its counts, or None and why there are none.
def judged(results, log):
    try:
        student = json.loads(read(results))["students"][0]
        counts = student["rows"]
        if len(counts) == COUNTS:
            return counts, ""
    except (ValueError, KeyError, IndexError, TypeError):
        pass
    return None, ("the checker could not judge: " if not german
                  else "der Prüfer konnte nicht urteilen: ") + first_error(read(log))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--results", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--junit")
    parser.add_argument("--summary", default=os.environ.get("GITHUB_STEP_SUMMARY"))
    options = parser.parse_args()

    counts, why = judged(options.results, options.log)
    if counts:
        right = [bool(count.get("right")) for count in counts]
        rows = [(counted(disks), count.get("status", ""), count.get("fault") or
                 count.get("summary", "")) for disks, count in enumerate(counts)]
        wrong = next((count for count in counts if not count.get("right")), None)
        fault = wrong.get("fault", "") if wrong else ""
        picture = wrong.get("picture", "") if wrong else ""
        hint = wrong.get("hint", "") if wrong else ""
        junit = os.path.join(os.path.dirname(options.results), "junit", NAME + ".xml")
        if options.junit:
            shutil.copyfile(junit, options.junit)
    else:
        right = [False] * COUNTS
        rows = [(counted(disks), "not-tried", "") for disks in range(COUNTS)]
        fault, picture, hint = why, "", ""
        if options.junit:
            junit_for_no_judge(options.junit, why)
    points = sum(scores(right))
    score = "Points %d/%d (%.1f %%)" % (points, COUNTS, 100.0 * points / COUNTS)

    # The log: every line that holds the routine's words starts with words of ours or the mark.
    print(score)
    for name, status, sentence in rows:
        print("%-12s %-10s %s" % (name, status, " ".join(sentence.split())))
    if fault:
        print(("First fault: " if not german else "Erster Fehler: ") + " ".join(fault.split()))
        sys.stdout.write(indented(picture))
        if hint:
            print(" ".join(hint.split()))

    if options.summary:
        page = ["## check-exercise: %s" % score.split(" (")[0], "",
                "| %s | status | %s |" % (("disks", "verdict") if not german
                                         else ("Scheiben", "Urteil")),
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
            if hint:
                page.append(cell(hint))
        with open(options.summary, "a", encoding="utf-8") as file:
            file.write("\n".join(page) + "\n")
    return 0 if points == COUNTS else 1


if __name__ == "__main__":
    sys.exit(main())
