#include "tides/prediction.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "tides/equilibrium.h"

namespace tides {

namespace {

constexpr double kRad = std::numbers::pi / 180.0;
constexpr int64_t kSecondsPerDay = 86400;
constexpr double kUnixEpochJulianDay = 2440587.5;
// Ripples are told from tides over this much time either side of the span asked for, so the
// same water is kept whatever span it is found in.
constexpr int64_t kMarginSeconds = kSecondsPerDay;

/// One constituent of one day: amplitude (m) and phase (radians) at the day's 00:00 UTC, speed
/// in radians per hour.
struct Wave {
  double amplitude;
  double speed;
  double phase;
};

/// The waves of the UTC day starting at `dayStart`: node corrections of the day's noon,
/// equilibrium arguments of its start.
std::vector<Wave> wavesOfDay(const Harmonics& station, UnixSeconds dayStart) {
  const double startDay = kUnixEpochJulianDay + static_cast<double>(dayStart) / kSecondsPerDay;
  const Arguments start = argumentsAt(startDay);
  const NodeCorrections nodes = nodeCorrectionsAt(argumentsAt(startDay + 0.5));
  const std::span<const Constituent> table = constituents();
  std::vector<Wave> waves;
  waves.reserve(station.terms.size());
  for (const Harmonic& h : station.terms) {
    const Constituent& c = table[h.constituent];
    const NodeCorrection n = nodeCorrectionOf(c, nodes);
    const double phase = std::remainder(equilibriumArgument(c, start) + n.u - h.phase, 360.0);
    waves.push_back({h.amplitude * n.f, speedOf(c) * kRad, phase * kRad});
  }
  return waves;
}

UnixSeconds dayStartOf(UnixSeconds at) {
  const int64_t day =
      at >= 0 ? at / kSecondsPerDay : -((-at + kSecondsPerDay - 1) / kSecondsPerDay);
  return day * kSecondsPerDay;
}

double level(const std::vector<Wave>& waves, double hours) {
  double sum = 0;
  for (const Wave& w : waves) sum += w.amplitude * std::cos(w.speed * hours + w.phase);
  return sum;
}

double rate(const std::vector<Wave>& waves, double hours) {
  double sum = 0;
  for (const Wave& w : waves) sum -= w.amplitude * w.speed * std::sin(w.speed * hours + w.phase);
  return sum;
}

/// The scan's step in hours: a quarter period of the station's fastest constituent, so that a
/// step holds at most one turning point of any single wave.
double scanStepHours(const Harmonics& station) {
  double fastest = 0;
  for (const Harmonic& h : station.terms)
    fastest = std::max(fastest, speedOf(constituents()[h.constituent]));
  return fastest > 0 ? 90.0 / fastest : 1.0;
}

/// Every zero of the rate from `start` for `days` whole UTC days, found by stepping through
/// brackets of scanStepHours (cut at each midnight) and bisecting each change of sign to well
/// under a second; each day's waves carry that day's node corrections.
void turningPoints(const Harmonics& station, UnixSeconds start, int days,
                   std::vector<Extreme>& out) {
  std::vector<std::vector<Wave>> waves;
  waves.reserve(static_cast<std::size_t>(days));
  for (int d = 0; d < days; ++d) waves.push_back(wavesOfDay(station, start + d * kSecondsPerDay));
  const double step = scanStepHours(station);
  const double end = days * 24.0;
  // The waves of the day an instant lies in, and the hours since that day's start.
  auto day = [&](double hours) {
    return std::min(static_cast<std::size_t>(hours / 24.0), waves.size() - 1);
  };
  std::size_t current = 0;
  double before = rate(waves[0], 0.0);
  for (double t = 0; t < end;) {
    const std::size_t d = day(t);
    const double origin = 24.0 * static_cast<double>(d);
    // A bracket ends at midnight at the latest, where the next day's waves take over.
    const double next = std::min(t + step, origin + 24.0);
    if (d != current) {
      // The new day's node corrections may turn the rate's sign right at midnight, which is
      // then the turning point.
      current = d;
      const double now = rate(waves[d], t - origin);
      if ((before > 0 && now < 0) || (before < 0 && now > 0))
        out.push_back({start + std::llround(t * 3600.0),
                       station.meanLevel + level(waves[d], t - origin), before > 0});
      before = now;
    }
    const double after = rate(waves[d], next - origin);
    if ((before > 0 && after < 0) || (before < 0 && after > 0)) {
      double low = t - origin, high = next - origin;
      const bool rising = before > 0;
      while (high - low > 0.25 / 3600.0) {
        const double mid = (low + high) / 2;
        ((rate(waves[d], mid) > 0) == rising ? low : high) = mid;
      }
      const double hours = (low + high) / 2;
      out.push_back({start + static_cast<UnixSeconds>(origin) * 3600 + std::llround(hours * 3600.0),
                     station.meanLevel + level(waves[d], hours), rising});
    }
    before = after;
    t = next;
  }
}

/// The least time between two high (or two low) waters in a row at the station, in seconds:
/// within it the second is a wobble of the same water. None where the quarter-diurnal tides
/// are large enough to make double high or low waters (shallow-water stations). The dominant
/// wave is the largest of the tidal band with the node factors of `at`.
double leastSameKindGap(const Harmonics& station, UnixSeconds at) {
  const std::span<const Constituent> table = constituents();
  const std::vector<Wave> waves = wavesOfDay(station, at);
  double m2 = 0, quarter = 0, dominant = 0, dominantSpeed = 0;
  for (std::size_t k = 0; k < station.terms.size(); ++k) {
    const Harmonic& h = station.terms[k];
    const Constituent& c = table[h.constituent];
    if (c.name == "M2") m2 += h.amplitude;
    if (c.name == "M4" || c.name == "MS4") quarter += h.amplitude;
    const double speed = speedOf(c);
    // The tidal band: periods of one to thirty hours.
    if (speed >= 12.0 && speed <= 360.0 && waves[k].amplitude > dominant) {
      dominant = waves[k].amplitude;
      dominantSpeed = speed;
    }
  }
  if (m2 > 0 && quarter / m2 > 0.25) return 0;
  if (dominantSpeed == 0) return 0;
  // A little over a quarter of the dominant wave's period.
  return 180.0 / (1.85 * dominantSpeed) * 3600.0;
}

/// Takes out, least prominent first, every turning point that rises or falls less than
/// kLeastRange to one of its neighbours, or that follows one of its own kind too soon; the
/// first and the last are kept.
void dropRipples(std::vector<Extreme>& points, double leastGap) {
  auto prominence = [&](std::size_t i) {
    return std::min(std::abs(points[i].height - points[i - 1].height),
                    std::abs(points[i + 1].height - points[i].height));
  };
  auto offends = [&](std::size_t i, double prominent) {
    auto tooSoon = [&](std::size_t a, std::size_t b) {
      return points[a].high == points[b].high &&
             static_cast<double>(points[b].at - points[a].at) < leastGap;
    };
    return prominent < kLeastRange || tooSoon(i - 1, i) || tooSoon(i, i + 1);
  };
  for (;;) {
    std::size_t worst = 0;
    double least = 0;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
      const double p = prominence(i);
      // Of two as prominent, the lesser high (or the higher low) goes: the water is the other.
      const bool lesser = worst != 0 && p == least && points[i].high == points[worst].high &&
                          (points[i].high ? points[i].height < points[worst].height
                                          : points[i].height > points[worst].height);
      if (offends(i, p) && (worst == 0 || p < least || lesser)) {
        worst = i;
        least = p;
      }
    }
    if (worst == 0) return;
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(worst));
  }
}

}  // namespace

double heightAt(const Harmonics& station, UnixSeconds at) {
  const UnixSeconds start = dayStartOf(at);
  return station.meanLevel +
         level(wavesOfDay(station, start), static_cast<double>(at - start) / 3600.0);
}

std::vector<Extreme> extremesBetween(const Harmonics& station, UnixSeconds from, UnixSeconds to) {
  std::vector<Extreme> points;
  if (to <= from || station.terms.empty()) return points;
  const UnixSeconds first = dayStartOf(from - kMarginSeconds);
  const int days = static_cast<int>((dayStartOf(to + kMarginSeconds) - first) / kSecondsPerDay) + 1;
  turningPoints(station, first, days, points);
  dropRipples(points, leastSameKindGap(station, first));
  std::erase_if(points, [&](const Extreme& e) { return e.at < from || e.at >= to; });
  return points;
}

}  // namespace tides
