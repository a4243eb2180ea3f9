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
  // A subordinate station: its reference station's constants, its offsets on the waters.
  let offsets;
  let constants = f;
  if (f[7].startsWith("@")) {
    const [reference, high, low, highHeight, lowHeight, type] = f[7].slice(1).split(" ");
    constants = rows.get(reference);
    offsets = {
      time: { high: Number(high), low: Number(low) },
      height: { high: Number(highHeight) / 1000, low: Number(lowHeight) / 1000, type },
    };
  }
  const constituents = constants[7].split(" ").map((term) => {
    const [name, amplitude, phase] = term.split(":");
    return { name, amplitude: Number(amplitude) / 10000, phase: Number(phase) / 100 };
  });
  const predictor = createTidePredictor(constituents, {
    offset: constants[6] === "" ? 0 : Number(constants[6]) / 1000,
    nodeCorrections: "schureman",
  });
  const extremes = predictor.getExtremesPrediction({
    start: new Date(Date.UTC(year, 0, 1)),
    end: new Date(Date.UTC(year + 1, 0, 1)),
    offsets,
  });
  for (const e of extremes)
    out.push(`${id}\t${Math.round(e.time.getTime() / 1000)}\t${e.high ? "H" : "L"}\t${e.level.toFixed(4)}`);
}
process.stdout.write(out.join("\n") + "\n");
