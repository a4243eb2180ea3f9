#pragma once
// The last result of a computation keyed by one double (a day number, a latitude): the rise
// and set search asks for the same key several times in a row. A cache never changes a
// result, it only spares the work.

namespace astro {

template <typename Value>
class OneEntryCache {
 public:
  // The stored value when key is the one stored last, else nullptr.
  const Value* find(double key) const { return filled_ && key_ == key ? &value_ : nullptr; }

  const Value& store(double key, const Value& value) {
    filled_ = true;
    key_ = key;
    value_ = value;
    return value_;
  }

 private:
  bool filled_ = false;
  double key_ = 0.0;
  Value value_{};
};

}  // namespace astro
