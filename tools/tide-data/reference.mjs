// Predicts the high and low waters of stations of the extract with the independent predictor
// (@neaps/tide-predictor), fed the same constants the program uses, for the tide tests:
// one line a water, "id<TAB>unix seconds<TAB>H or L<TAB>height in metres".
//
//   node reference.mjs EXTRACT.tsv.gz YEAR ID...
import { readFileSync } from "node:fs";
import { gunzipSync } from "node:zlib";
import { createTidePredictor } from "@neaps/tide-predictor";

const [extract, yearText, ...ids] = process.argv.slice(2);
const year = Number(yearText);
if (!extract || !Number.isInteger(year) || ids.length === 0) {
  console.error("usage: node reference.mjs EXTRACT.tsv.gz YEAR ID...");
  process.exit(2);
}
const rows = new Map();
for (const line of gunzipSync(readFileSync(extract)).toString("utf8").split("\n")) {
  if (!line || line.startsWith("#")) continue;
  const f = line.split("\t");
  rows.set(f[0], f);
}
const out = [];
for (const id of ids) {
  const f = rows.get(id);
  if (!f) {
    console.error(`no station ${id}`);
    process.exit(2);
  }
  const constituents = f[7].split(" ").map((term) => {
    const [name, amplitude, phase] = term.split(":");
    return { name, amplitude: Number(amplitude) / 10000, phase: Number(phase) / 100 };
  });
  const predictor = createTidePredictor(constituents, {
    offset: f[6] === "" ? 0 : Number(f[6]) / 1000,
    nodeCorrections: "schureman",
  });
  const extremes = predictor.getExtremesPrediction({
    start: new Date(Date.UTC(year, 0, 1)),
    end: new Date(Date.UTC(year + 1, 0, 1)),
  });
  for (const e of extremes)
    out.push(`${id}\t${Math.round(e.time.getTime() / 1000)}\t${e.high ? "H" : "L"}\t${e.level.toFixed(4)}`);
}
process.stdout.write(out.join("\n") + "\n");
