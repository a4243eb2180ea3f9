// Writes data/tide-stations.tsv.gz from the station database in node_modules: the tide stations
// whose sources may be passed on (public domain, CC BY 4.0) and that carry harmonic constants of
// their own, one line a station, with integer amplitudes (0.1 mm) and phases (0.01 degree) so
// that the program and the reference predictions of the tests read exactly the same constants.
//
//   npm ci && node extract.mjs ../../data/tide-stations.tsv.gz
import { stations } from "@neaps/tide-database";
import { writeFileSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { KNOWN_CONSTITUENTS } from "./constituent_names.mjs";

const out = process.argv[2] ?? "../../data/tide-stations.tsv.gz";
const sources = {
  "US National Oceanic and Atmospheric Administration": { key: "noaa", licence: "public domain" },
  "TICON-4": { key: "ticon", licence: "cc-by-4.0" },
};
const counts = { kept: 0, notTide: 0, subordinate: 0, subordinateLeftOut: 0, licence: 0,
                 constituents: 0 };
const clean = (text) => String(text).replace(/[\t\n\r]/g, " ").trim();
const lines = [];
const kept = new Set();
const subordinates = [];
function line(s, source, prediction) {
  const datums = s.datums ?? {};
  const datum = s.chart_datum && typeof datums[s.chart_datum] === "number" &&
                typeof datums.MSL === "number" ? s.chart_datum : "";
  // Mean sea level above the chart datum, in millimetres.
  const offset = datum ? String(Math.round((datums.MSL - datums[datum]) * 1000)) : "";
  lines.push([source.key + "/" + clean(s.source.id), clean(s.name), s.latitude.toFixed(5),
              s.longitude.toFixed(5), clean(s.timezone ?? ""), datum, offset, prediction]
                 .join("\t"));
}
for (const s of stations) {
  if (s.kind !== "tide") { counts.notTide++; continue; }
  const source = sources[s.source?.name];
  if (!source || s.license?.type !== source.licence) { counts.licence++; continue; }
  if (s.type !== "reference") { subordinates.push([s, source]); continue; }
  const parts = [];
  let unknown = false;
  for (const c of s.harmonic_constituents) {
    if (!KNOWN_CONSTITUENTS.has(c.name)) { unknown = true; break; }
    const amplitude = Math.round(c.amplitude * 10000);
    if (amplitude === 0) continue;
    const phase = Math.round((((c.phase % 360) + 360) % 360) * 100) % 36000;
    parts.push(`${c.name}:${amplitude}:${phase}`);
  }
  if (unknown || parts.length === 0) { counts.constituents++; continue; }
  kept.add(s.id);
  line(s, source, parts.join(" "));
  counts.kept++;
}
// A subordinate station is kept where its reference station is.
for (const [s, source] of subordinates) {
  const o = s.offsets;
  if (!o || !kept.has(o.reference) || !Number.isInteger(o.time?.high) ||
      !Number.isInteger(o.time?.low) || (o.height?.type !== "ratio" && o.height?.type !== "fixed")) {
    counts.subordinateLeftOut++;
    continue;
  }
  const thousandths = (x) => Math.round((x ?? (o.height.type === "ratio" ? 1 : 0)) * 1000);
  line(s, source, `@${o.reference} ${o.time.high} ${o.time.low} ${thousandths(o.height.high)} ` +
                  `${thousandths(o.height.low)} ${o.height.type}`);
  counts.subordinate++;
}
lines.sort();
const text = "# id\tname\tlatitude\tlongitude\tzone\tdatum\tmslAboveDatumMm\tconstituent:amplitude0.1mm:phase0.01deg ... | @reference highMin lowMin highHeight lowHeight ratio|fixed\n" +
             lines.join("\n") + "\n";
writeFileSync(out, gzipSync(Buffer.from(text), { level: 9 }));
console.error(JSON.stringify(counts));
