/*
 * Holds a constant table of tidal waves, each with integer multipliers for its equilibrium
 * argument and up to two node terms, and finds entries by name. K1, with multipliers 1, 1, 0, 0,
 * 0, 0, -1, has the argument tau + s - 90 degrees. A wave is identified by its position, so
 * inserting or reordering entries would change what an index already held by a station means.
 */
#include "tides/constituents.h"

#include <utility>

namespace tides {

namespace {

using N = NodeTerm;

// The cast is needed because braces reject narrowing an int parameter to int8_t. Power 2 squares
// the term's f and doubles its u; power -1, as in MSF, keeps f and reverses the sign of u.
constexpr NodePower on(NodeTerm term, int power = 1) {
  return {term, static_cast<int8_t>(power)};
}

// Arguments in the order tau, s, h, p, N', p1, and the count of 90-degree steps.
constexpr Constituent kConstituents[] = {
    {"M2", {2, 0, 0, 0, 0, 0, 0}, {on(N::M2)}},
    {"S2", {2, 2, -2, 0, 0, 0, 0}, {}},
    {"N2", {2, -1, 0, 1, 0, 0, 0}, {on(N::M2)}},
    {"K1", {1, 1, 0, 0, 0, 0, -1}, {on(N::K1)}},
    {"M4", {4, 0, 0, 0, 0, 0, 0}, {on(N::M2, 2)}},
    {"O1", {1, -1, 0, 0, 0, 0, 1}, {on(N::O1)}},
    {"M6", {6, 0, 0, 0, 0, 0, 0}, {on(N::M2, 3)}},
    {"MK3", {3, 1, 0, 0, 0, 0, -1}, {on(N::M2), on(N::K1)}},
    {"S4", {4, 4, -4, 0, 0, 0, 0}, {}},
    {"MN4", {4, -1, 0, 1, 0, 0, 0}, {on(N::M2, 2)}},
    {"NU2", {2, -1, 2, -1, 0, 0, 0}, {on(N::M2)}},
    {"S6", {6, 6, -6, 0, 0, 0, 0}, {}},
    {"MU2", {2, -2, 2, 0, 0, 0, 0}, {on(N::M2)}},
    {"2N2", {2, -2, 0, 2, 0, 0, 0}, {on(N::M2)}},
    {"OO1", {1, 3, 0, 0, 0, 0, -1}, {on(N::OO1)}},
    {"LAM2", {2, 1, -2, 1, 0, 0, -2}, {on(N::M2)}},
    {"S1", {1, 1, -1, 0, 0, 0, 0}, {}},
    {"M1", {1, 0, 0, 1, 0, 0, -1}, {on(N::M1)}},
    {"J1", {1, 2, 0, -1, 0, 0, -1}, {on(N::J1)}},
    {"MM", {0, 1, 0, -1, 0, 0, 0}, {on(N::Mm)}},
    {"SSA", {0, 0, 2, 0, 0, 0, 0}, {}},
    {"SA", {0, 0, 1, 0, 0, 0, 0}, {}},
    {"MSF", {0, 2, -2, 0, 0, 0, 0}, {on(N::M2, -1)}},
    {"MF", {0, 2, 0, 0, 0, 0, 0}, {on(N::Mf)}},
    {"RHO1", {1, -2, 2, -1, 0, 0, 1}, {on(N::O1)}},
    {"Q1", {1, -2, 0, 1, 0, 0, 1}, {on(N::O1)}},
    {"T2", {2, 2, -3, 0, 0, 1, 0}, {}},
    {"R2", {2, 2, -1, 0, 0, -1, -2}, {}},
    {"2Q1", {1, -3, 0, 2, 0, 0, 1}, {on(N::O1)}},
    {"P1", {1, 1, -2, 0, 0, 0, 1}, {}},
    {"2SM2", {2, 4, -4, 0, 0, 0, 0}, {on(N::M2, -1)}},
    {"M3", {3, 0, 0, 0, 0, 0, -2}, {on(N::M3)}},
    {"L2", {2, 1, 0, -1, 0, 0, -2}, {on(N::L2)}},
    {"2MK3", {3, -1, 0, 0, 0, 0, 1}, {on(N::M2, 2), on(N::K1, -1)}},
    {"K2", {2, 2, 0, 0, 0, 0, 0}, {on(N::K2)}},
    {"M8", {8, 0, 0, 0, 0, 0, 0}, {on(N::M2, 4)}},
    {"MS4", {4, 2, -2, 0, 0, 0, 0}, {on(N::M2)}},
    {"MKS2", {2, 0, 2, 0, 0, 0, 0}, {on(N::M2), on(N::K2)}},
    {"N4", {4, -2, 0, 2, 0, 0, 0}, {on(N::M2, 2)}},
    {"2MO5", {5, -1, 0, 0, 0, 0, 1}, {on(N::M2, 2), on(N::O1)}},
    {"2MK5", {5, 1, 0, 0, 0, 0, -1}, {on(N::M2, 2), on(N::K1)}},
    {"2MS6", {6, 2, -2, 0, 0, 0, 0}, {on(N::M2, 2)}},
    {"MSQM", {0, 4, -2, 0, 0, 0, 0}, {on(N::M2, -1)}},
    {"EPS2", {2, -3, 2, 1, 0, 0, 0}, {on(N::M2)}},
    {"MTM", {0, 3, 0, -1, 0, 0, 0}, {on(N::Mm)}},
    {"S3", {3, 3, -3, 0, 0, 0, -2}, {}},
    {"MA2", {2, 0, -1, 0, 0, 0, 0}, {}},
    {"MB2", {2, 0, 1, 0, 0, 0, 0}, {}},
    {"T3", {3, 3, -4, 0, 0, 0, 0}, {}},
    {"SK3", {3, 3, -2, 0, 0, 0, -1}, {on(N::K1)}},
    {"SIGMA1", {1, -3, 2, 0, 0, 0, 1}, {on(N::O1)}},
    {"3L2", {2, 1, 0, 0, 0, 0, 0}, {on(N::L2)}},
};

// Other names the station data gives the same waves.
constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    {"LAMBDA2", "LAM2"}, {"RHO", "RHO1"},   {"EP2", "EPS2"},
    {"R3", "SK3"},       {"SGM", "SIGMA1"}, {"3N2", "MKS2"},
};

}  // namespace

std::span<const Constituent> constituents() {
  return kConstituents;
}

std::optional<uint8_t> constituentIndex(std::string_view name) {
  // LAMBDA2 becomes LAM2, which is then found at index 15. No replacement is itself an alias, so
  // at most one applies.
  for (const auto& [alias, own] : kAliases)
    if (alias == name) name = own;
  // Matching is exact, including case. M2 gives index 0, so callers must test whether a result is
  // present, not whether it is nonzero. The 52 entries fit uint8_t; more than 256 would not.
  for (std::size_t i = 0; i < std::size(kConstituents); ++i)
    if (kConstituents[i].name == name) return static_cast<uint8_t>(i);
  return std::nullopt;
}

}  // namespace tides
