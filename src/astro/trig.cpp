/*
 * Forwards to the standard functions after counting each call in the thread's innermost live
 * counter; with none alive, nothing is counted.
 */
#include "astro/trig.h"

#include <cmath>

namespace astro {

namespace {

// The calling thread's innermost counter, if it made one.
thread_local TrigCallCounter* activeCounter = nullptr;

}  // namespace

void countTrigCall() {
  if (activeCounter != nullptr) ++activeCounter->calls_;
}

// Counters nest as a stack, each remembering the one it displaces.
TrigCallCounter::TrigCallCounter() : outer_(activeCounter) {
  activeCounter = this;
}

// Counters must end in reverse order of creation, on the creating thread; the outer count does not
// gain these calls.
TrigCallCounter::~TrigCallCounter() {
  activeCounter = outer_;
}

namespace trig {

double sin(double x) {
  countTrigCall();
  return std::sin(x);
}

double cos(double x) {
  countTrigCall();
  return std::cos(x);
}

double tan(double x) {
  countTrigCall();
  return std::tan(x);
}

double asin(double x) {
  countTrigCall();
  return std::asin(x);
}

double acos(double x) {
  countTrigCall();
  return std::acos(x);
}

double atan(double x) {
  countTrigCall();
  return std::atan(x);
}

double atan2(double y, double x) {
  countTrigCall();
  return std::atan2(y, x);
}

}  // namespace trig

}  // namespace astro
