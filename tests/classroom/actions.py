# Runs a GitHub Actions workflow on this machine as GitHub's runner would, for the few things the
# classroom's workflows use, on a repository in a folder (its last commit): jobs in the order their needs give, a matrix of one list, the
# contexts matrix, strategy, inputs, secrets and vars in ${{ }}, steps that run bash or check out,
# upload or download artifacts, and what a runner gives a step (GITHUB_WORKSPACE, the summary and
# output files, RUNNER_TEMP, CI). The workflow has passed GitHub's own parser before it gets here.
import os
import re
import shutil
import subprocess

import yaml


class Run:
    def __init__(self, tree, work, environment):
        self.tree = tree  # the repository as a clone holds it
        self.work = work
        self.environment = environment
        self.artifacts = os.path.join(work, "artifacts")
        self.logs = {}  # a job's name (with its matrix) -> what its steps printed
        self.summaries = {}
        self.failed = []
        shutil.rmtree(self.artifacts, ignore_errors=True)
        os.makedirs(self.artifacts)

    def workflow(self, path, inputs=None, secrets=None, keep=()):
        with open(path) as file:
            flow = yaml.safe_load(file)
        done = set()
        jobs = flow["jobs"]
        while len(done) < len(jobs):
            ready = [name for name, job in jobs.items() if name not in done and
                     set(listed(job.get("needs"))) <= done]
            for name in ready:
                job = jobs[name]
                values = job.get("strategy", {}).get("matrix", {})
                combinations = [{}]
                for key, options in values.items():
                    combinations = [dict(c, **{key: o}) for c in combinations for o in options]
                for matrix in combinations:
                    self.job(flow, name, job, matrix, len(combinations), inputs or {},
                             secrets or {}, keep)
                done.add(name)
        return not self.failed

    def job(self, flow, name, job, matrix, total, inputs, secrets, keep):
        title = name + "".join(" (%s)" % value for value in matrix.values())
        workspace = os.path.join(self.work, "jobs", re.sub(r"\W", "-", title))
        # A job starts on a machine of its own; what `keep` names stays, as a cache would keep it.
        if os.path.isdir(workspace):
            for entry in os.listdir(workspace):
                if entry not in keep:
                    remove(os.path.join(workspace, entry))
        os.makedirs(workspace, exist_ok=True)
        temp = os.path.join(self.work, "runner-temp")
        shutil.rmtree(temp, ignore_errors=True)
        os.makedirs(temp)
        contexts = {"matrix": matrix, "strategy": {"job-total": total}, "inputs": inputs,
                    "secrets": secrets, "vars": {},
                    "github": {"workspace": workspace, "event_name": "workflow_dispatch"},
                    "runner": {"temp": temp}}
        log = ""
        summary = ""
        ok = True
        for step in job["steps"]:
            condition = str(step.get("if", "success()"))
            if not ok and "always()" not in condition:
                continue
            env = dict(self.environment)
            for scope in (flow.get("env"), job.get("env"), step.get("env")):
                env.update({k: evaluate(str(v), contexts) for k, v in (scope or {}).items()})
            step_summary = os.path.join(temp, "step-summary")
            open(step_summary, "w").close()
            env.update(GITHUB_WORKSPACE=workspace, GITHUB_STEP_SUMMARY=step_summary,
                       GITHUB_OUTPUT=os.path.join(temp, "output"),
                       GITHUB_ENV=os.path.join(temp, "env"), RUNNER_TEMP=temp, CI="true",
                       GITHUB_ACTIONS="true", HOME=os.path.join(temp, "home"))
            os.makedirs(env["HOME"], exist_ok=True)
            given = {k: evaluate(str(v), contexts) for k, v in (step.get("with") or {}).items()}
            uses = step.get("uses", "")
            if uses.startswith("actions/checkout@"):
                # What the repository holds at its last commit, as a clone has it; as a fetch
                # into a kept workspace, it touches only the files that changed.
                commit = os.path.join(temp, "commit")
                os.makedirs(commit)
                archive = subprocess.run(["git", "archive", "HEAD"], cwd=self.tree,
                                         capture_output=True, check=True).stdout
                subprocess.run(["tar", "-x", "-C", commit], input=archive, check=True)
                subprocess.run(["rsync", "-rlc", "--delete", *("--exclude=/" + k for k in keep),
                                commit + "/", workspace + "/"], check=True)
            elif uses.startswith("actions/upload-artifact@"):
                source = os.path.join(workspace, given["path"])
                ok = ok and os.path.exists(source)
                if ok:
                    copy(source, os.path.join(self.artifacts, given["name"]))
            elif uses.startswith("actions/download-artifact@"):
                target = os.path.join(workspace, given.get("path", "."))
                if "name" in given:
                    copy(os.path.join(self.artifacts, given["name"]), target)
                else:
                    pattern = re.compile(given["pattern"].replace("*", ".*") + "$")
                    for artifact in sorted(os.listdir(self.artifacts)):
                        if pattern.match(artifact):
                            merged = given.get("merge-multiple") in (True, "true")
                            copy(os.path.join(self.artifacts, artifact),
                                 target if merged else os.path.join(target, artifact))
            elif "run" in step:
                script = os.path.join(temp, "step.sh")
                with open(script, "w") as file:
                    file.write(evaluate(step["run"], contexts))
                ran = subprocess.run(["bash", "--noprofile", "--norc", "-eo", "pipefail", script],
                                     cwd=workspace, env=env, capture_output=True, text=True,
                                     errors="replace")
                log += ran.stdout + ran.stderr
                ok = ok and ran.returncode == 0
                if ran.returncode != 0:
                    self.failed.append("%s: step %r ended with %d: %s" % (
                        title, step.get("name", ""), ran.returncode, ran.stderr.strip()[-400:]))
            else:
                raise ValueError("a step this runner does not know: %r" % step)
            with open(step_summary, encoding="utf-8") as file:
                summary += file.read()
        self.logs[title] = log
        self.summaries[title] = summary
        self.workspace = workspace


def listed(value):
    return [] if value is None else [value] if isinstance(value, str) else value


def evaluate(text, contexts):
    def value(match):
        expression = match.group(1).strip()
        found = contexts
        keys = expression.split(".")
        if keys[0] in ("inputs", "secrets", "vars") and len(keys) == 2:
            return str(contexts[keys[0]].get(keys[1], ""))  # as GitHub gives one not set
        for key in keys:
            if not isinstance(found, dict) or key not in found:
                raise ValueError("an expression this runner does not know: " + expression)
            found = found[key]
        return str(found)
    return re.sub(r"\$\{\{(.*?)\}\}", value, text)


def remove(path):
    if os.path.isdir(path) and not os.path.islink(path):
        shutil.rmtree(path)
    else:
        os.remove(path)


def copy(source, target):
    if os.path.isdir(source):
        shutil.copytree(source, target, symlinks=True, dirs_exist_ok=True)
    else:
        os.makedirs(target, exist_ok=True)
        shutil.copy(source, target)
