#pragma once
// The tidal constituents the station table uses: each one's equilibrium argument as a sum of
// whole multiples of the astronomical arguments, and the node factor it takes.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tides {

/// Which of the lunar node corrections a constituent takes (or a power of): the classical
/// formulas for the moon's orbit inclined to the equator by I (see node_factors.h).
enum class NodeTerm : uint8_t { Mm, Mf, O1, K1, J1, OO1, M2, K2, L2, M1, M3 };

/// One factor of a constituent's node correction: f = f(term)^|power|, u = power * u(term).
struct NodePower {
  NodeTerm term = NodeTerm::M2;
  int8_t power = 0;
};

/// One constituent. The equilibrium argument is V = sum of arguments[k] * (tau, s, h, p, N',
/// p1, 90 degrees)[k], tau being the mean lunar time; the node correction is the product (f)
/// and sum (u) of `node`, none for a purely solar constituent.
struct Constituent {
  std::string_view name;
  std::array<int8_t, 7> arguments;
  std::array<NodePower, 2> node;  ///< unused entries have power 0
};

/// Every known constituent, in a fixed order: a station names its constituents by index.
std::span<const Constituent> constituents();
/// The index of a constituent by any of its names (the table's, or another the station data
/// uses for the same wave), or nothing.
std::optional<uint8_t> constituentIndex(std::string_view name);

}  // namespace tides
