// The constituent names the program's table knows (src/tides/constituents.cpp): a station with
// any other is left out of the extract rather than predicted without it.
export const KNOWN_CONSTITUENTS = new Set([
  "M2", "S2", "N2", "K1", "M4", "O1", "M6", "MK3", "S4", "MN4", "NU2", "S6", "MU2", "2N2",
  "OO1", "LAM2", "LAMBDA2", "S1", "M1", "J1", "MM", "SSA", "SA", "MSF", "MF", "RHO", "RHO1",
  "Q1", "T2", "R2", "2Q1", "P1", "2SM2", "M3", "L2", "2MK3", "K2", "M8", "MS4", "MKS2", "N4",
  "2MO5", "2MK5", "2MS6", "MSQM", "EP2", "MTM", "S3", "MA2", "MB2", "T3", "R3", "SGM", "3L2",
  "3N2",
]);
