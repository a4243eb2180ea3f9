#include "astro/trig.h"

#include <cmath>

namespace astro {

namespace {

std::uint64_t calls = 0;

}  // namespace

namespace trig {

double sin(double x) {
  ++calls;
  return std::sin(x);
}

double cos(double x) {
  ++calls;
  return std::cos(x);
}

double tan(double x) {
  ++calls;
  return std::tan(x);
}

double asin(double x) {
  ++calls;
  return std::asin(x);
}

double acos(double x) {
  ++calls;
  return std::acos(x);
}

double atan(double x) {
  ++calls;
  return std::atan(x);
}

double atan2(double y, double x) {
  ++calls;
  return std::atan2(y, x);
}

}  // namespace trig

std::uint64_t trigCallCount() {
  return calls;
}

void resetTrigCallCount() {
  calls = 0;
}

}  // namespace astro
