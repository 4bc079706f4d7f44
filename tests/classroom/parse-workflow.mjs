// Reads GitHub Actions workflows with GitHub's own parser and prints each error it finds; the
// status is 1 when there are any.
//   node parse-workflow.mjs FILE...
import { readFileSync } from "node:fs";
import { register } from "node:module";

// The parser imports its schema as JSON without saying so, which Node refuses; this says so.
register("data:text/javascript," + encodeURIComponent(`
import { readFile } from "node:fs/promises";
export async function load(url, context, next) {
    if (!url.endsWith(".json"))
        return next(url, context);
    const text = await readFile(new URL(url), "utf8");
    return { format: "module", source: "export default " + text, shortCircuit: true };
}`));
const { parseWorkflow, convertWorkflowTemplate, NoOperationTraceWriter } =
    await import("@actions/workflow-parser");

let errors = 0;
for (const name of process.argv.slice(2)) {
    const parsed = parseWorkflow({ name, content: readFileSync(name, "utf8") },
                                 new NoOperationTraceWriter());
    if (parsed.value)
        await convertWorkflowTemplate(parsed.context, parsed.value);
    for (const error of parsed.context.errors.getErrors()) {
        console.log(error.message);
        ++errors;
    }
    if (!parsed.value) {
        console.log(name + ": not a workflow");
        ++errors;
    }
}
process.exit(errors ? 1 : 0);
