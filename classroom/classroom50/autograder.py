#!/usr/bin/env python3
# Classroom 50's autograder for the exercise: put it into the classroom's configuration repository
# as autograders/ASSIGNMENT/autograder.py. The runner starts it in the student's checkout; it
# takes the student's uhanoi.cpp and nothing else from there, builds the teacher's judge, judges
# 0 to 10 disks with check-submissions inside its fence and writes what the runner reads:
# result.json, release-body.md and status= and summary= in $GITHUB_OUTPUT. A wrong routine is a score, so the
# program ends with status 0 for every grade; a grader that cannot run itself says status=error.
#
# The judge comes from PHANOI_SOURCE (a folder with the tree) or else from the release pinned
# below, which the teacher sets once for the course. PHANOI_WORK (default: a folder beside the
# checkout) holds the judge's build, reused from one student to the next where it is kept.
import datetime
import hashlib
import io
import json
import os
import shutil
import subprocess
import sys
import tarfile
import urllib.request

# The release the class is judged with: its archive and the archive's SHA-256.
RELEASE_URL = ""
RELEASE_SHA256 = ""
LARGEST_SOURCE = 1024 * 1024


class GraderError(Exception):
    pass


def judge_source(work):
    source = os.environ.get("PHANOI_SOURCE")
    if source:
        return os.path.abspath(source)
    if not RELEASE_URL:
        raise GraderError("no judge: set PHANOI_SOURCE or the release in autograder.py")
    unpacked = os.path.join(work, "release")
    if not os.path.isdir(unpacked):
        archive = urllib.request.urlopen(RELEASE_URL, timeout=60).read()
        if hashlib.sha256(archive).hexdigest() != RELEASE_SHA256:
            raise GraderError("the release's archive is not the one pinned")
        with tarfile.open(fileobj=io.BytesIO(archive)) as tar:
            try:
                tar.extractall(unpacked + ".new", filter="data")
            except TypeError:
                raise GraderError("unpacking the release safely needs Python 3.12")
        os.rename(unpacked + ".new", unpacked)
    entries = os.listdir(unpacked)
    return os.path.join(unpacked, entries[0]) if len(entries) == 1 else unpacked


def student_file():
    # The one file taken from the submission: a regular file, not a link, of a sane size.
    path = "uhanoi.cpp"
    if os.path.islink(path) or not os.path.isfile(path):
        return None
    with open(path, "rb") as file:
        text = file.read(LARGEST_SOURCE + 1)
    return text if len(text) <= LARGEST_SOURCE else None


# How check-submissions is started: as root where the grader may become root without a password
# (a course platform's runner), since its fence then also runs the routine as a user of its own.
def as_judge():
    if os.geteuid() == 0 or not shutil.which("sudo"):
        return []
    can = subprocess.run(["sudo", "-n", "true"], capture_output=True)
    return ["sudo", "-n", "--preserve-env=LANG,LC_ALL"] if can.returncode == 0 else []


def grade(source, work, text, feedback):
    # The judge is built without the student's file, once for every student where PHANOI_WORK is
    # kept; the routine is built and run inside check-submissions' fence, in a class of one, so
    # nothing it does reaches this checkout, the kept build or the results read below.
    build = os.path.join(work, "build")
    log = os.path.join(work, "judge.log")
    with open(log, "w") as out:
        for command in (["cmake", "-S", source, "-B", build, "-DBUILD_TESTING=OFF"],
                        ["cmake", "--build", build, "--target", "check-submissions",
                         "--parallel", str(os.cpu_count() or 1)]):
            if subprocess.run(command, stdout=out, stderr=subprocess.STDOUT).returncode != 0:
                raise GraderError("the judge did not build: " + feedback.first_error(
                    open(log, errors="replace").read()))
    students = os.path.join(work, "class")
    report = os.path.join(work, "report")
    for folder in (students, report):
        shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(students)
    with open(os.path.join(students, feedback.NAME + ".cpp"), "wb") as file:
        file.write(text)
    with open(log, "w") as out:
        subprocess.run(as_judge() + [os.path.join(build, "check-submissions"), students,
                                     "--out", report], stdout=out, stderr=subprocess.STDOUT,
                       timeout=1800)
    counts, why = feedback.judged(os.path.join(report, "results.json"), log)
    if not counts:
        raise GraderError(why)
    return counts


def main():
    root = os.getcwd()
    work = os.path.abspath(os.environ.get("PHANOI_WORK", os.path.join(root, "..",
                                                                     "phanoi-autograder")))
    os.makedirs(work, exist_ok=True)
    environment = os.environ
    review = environment.get("REVIEW_URL") or environment.get("COMMIT_URL", "")
    status = "error"
    summary = ""
    try:
        source = judge_source(work)
        sys.path.insert(0, os.path.join(source, "classroom"))
        import feedback
        text = student_file()
        counts = grade(source, work, text, feedback) if text is not None else None
        right = [bool(c.get("right")) for c in counts] if counts else [False] * feedback.COUNTS
        scores = feedback.scores(right)
        tests = []
        for disks in range(feedback.COUNTS):
            if counts:
                count = counts[disks]
                detail = "" if count.get("right") else (count.get("fault")
                                                         or count.get("summary", ""))
                picture = count.get("picture", "")
            else:
                detail, picture = "uhanoi.cpp is missing, a link or larger than 1 MB", ""
            tests.append({"test-name": feedback.counted(disks), "passed": right[disks],
                          "score": scores[disks], "max-score": 1, "detail": detail,
                          "picture": picture})
        score = sum(scores)
        status = "success" if score == feedback.COUNTS else "failure"
        summary = "classroom50 autograde: %d/%d" % (score, feedback.COUNTS)
        result = {
            "schema": "classroom50/result/v1",
            "classroom": environment.get("CLASSROOM", ""),
            "assignment": environment.get("ASSIGNMENT", ""),
            "owner": environment.get("USERNAME", ""),
            "assignment_type": "individual",
            "submission": environment.get("SUBMISSION_TAG", ""),
            "commit": environment.get("COMMIT_URL", ""),
            "release": environment.get("RELEASE_URL", ""),
            "review": review,
            "datetime": datetime.datetime.now(datetime.timezone.utc).isoformat(
                timespec="seconds"),
            "score": score,
            "max-score": feedback.COUNTS,
            "tests": [{k: v for k, v in t.items() if k != "picture"} for t in tests],
        }
        with open(os.path.join(root, "result.json"), "w", encoding="utf-8") as file:
            json.dump(result, file, ensure_ascii=False, indent=2)
        body = ["# %s" % summary, "", "| test | result | points |", "|---|---|---|"]
        body += ["| %s | %s | %d/1 |" % (t["test-name"], "PASS" if t["passed"] else "FAIL",
                                         t["score"]) for t in tests]
        failed = [t for t in tests if not t["passed"]]
        if failed:
            body += ["", "## %s" % failed[0]["test-name"], "",
                     feedback.fenced(failed[0]["detail"] + "\n\n" + failed[0]["picture"])]
        with open(os.path.join(root, "release-body.md"), "w", encoding="utf-8") as file:
            file.write("\n".join(body) + "\n")
    except Exception as error:  # noqa: BLE001 - whatever stops the grader is told to the runner
        status = "error"
        summary = "classroom50 autograde: the grader could not run: %s" % error
    output = environment.get("GITHUB_OUTPUT")
    if output:
        with open(output, "a", encoding="utf-8") as file:
            file.write("status=%s\nsummary=%s\n" % (status, " ".join(summary.split())))
    print(summary)
    return 0


if __name__ == "__main__":
    sys.exit(main())
