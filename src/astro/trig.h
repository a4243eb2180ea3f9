#pragma once
// Angle constants and the trigonometric functions the astronomy evaluates with. Every sine,
// cosine and arc function of the subsystem goes through these so that the cost of one
// almanac can be counted (TrigCallCounter) and kept in view.

#include <cstdint>

namespace astro {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kFullCircle = 6.283185307179586;
inline constexpr double kDegToRad = kPi / 180.0;

// The sine and cosine of one angle, as the caches keep them.
struct SineCosine {
  double sine = 0.0;
  double cosine = 1.0;
};

namespace trig {

double sin(double x);
double cos(double x);
double tan(double x);
double asin(double x);
double acos(double x);
double atan(double x);
double atan2(double y, double x);

}  // namespace trig

/// Counts the trigonometric evaluations the thread that made it performs while it lives: a
/// diagnostic for tests and the benchmark. It is the caller's: another thread's evaluations
/// never reach it. Counters nest; only the innermost counts.
class TrigCallCounter {
 public:
  TrigCallCounter();
  ~TrigCallCounter();
  TrigCallCounter(const TrigCallCounter&) = delete;
  TrigCallCounter& operator=(const TrigCallCounter&) = delete;

  /// The evaluations counted so far.
  std::uint64_t calls() const { return calls_; }

 private:
  friend void countTrigCall();
  std::uint64_t calls_ = 0;
  TrigCallCounter* outer_ = nullptr;
};

}  // namespace astro
