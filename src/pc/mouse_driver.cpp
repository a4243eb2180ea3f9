/*
 * Turns queued movement reports into a clamped pointer position, motion counters and handler
 * calls. Queueing changes none of these: the limits, ratios and mask in force at delivery apply,
 * while the choice of image pixels is fixed when a report is queued.
 */
#include "pc/mouse_driver.h"

#include <algorithm>
#include <utility>

namespace pc {

bool MouseDriver::reset(int* buttonCount) {
  handler_ = nullptr;
  mask_ = 0;
  pending_.clear();
  eighthsX_ = eighthsY_ = 0;
  minX_ = 0;
  maxX_ = 639;
  minY_ = 0;
  maxY_ = 199;
  x_ = 320;
  y_ = 100;
  ratioX_ = 8;
  ratioY_ = 16;
  if (buttonCount) *buttonCount = present_ ? 3 : 0;
  return present_;
}

void MouseDriver::setHorizontalLimits(int min, int max) {
  minX_ = std::min(min, max);
  maxX_ = std::max(min, max);
  // The pointer is pulled inside the new limits at once, without touching the counters or calling
  // the handler.
  x_ = std::clamp(x_, minX_, maxX_);
}

void MouseDriver::setVerticalLimits(int min, int max) {
  minY_ = std::min(min, max);
  maxY_ = std::max(min, max);
  y_ = std::clamp(y_, minY_, maxY_);
}

void MouseDriver::setTextPointer(int, uint16_t, uint16_t) {}

void MouseDriver::readMotionCounters(int& horizontal, int& vertical) {
  // Division truncates towards zero and only whole mickeys are taken off: 20 eighths read as 2 and
  // leave 4, -20 read as -2 and leave -4.
  horizontal = static_cast<int>(eighthsX_ / 8);
  vertical = static_cast<int>(eighthsY_ / 8);
  eighthsX_ -= static_cast<long>(horizontal) * 8;
  eighthsY_ -= static_cast<long>(vertical) * 8;
}

void MouseDriver::installHandler(uint16_t mask, Handler handler) {
  mask_ = mask;
  handler_ = std::move(handler);
}

void MouseDriver::setMickeyRatio(int horizontal, int vertical) {
  ratioX_ = std::max(horizontal, 1);
  ratioY_ = std::max(vertical, 1);
}

void MouseDriver::report(uint16_t condition, uint16_t buttons, int dxPixels, int dyPixels) {
  // Reports beyond the bound are dropped: a flood of input must not cost memory without end.
  if (!present_ || pending_.size() >= kMaxPending) return;
  pending_.push_back(Report{condition, buttons, dxPixels, dyPixels, countsImagePixels_});
}

bool MouseDriver::deliverOne() {
  if (pending_.empty()) return false;
  const Report r = pending_.front();
  pending_.pop_front();
  // Mickeys = pixels * ratio / 8 (or pixels, on the graphics screen); the counters move even where
  // the pointer is clamped.
  eighthsX_ += static_cast<long>(r.dx) * (r.imagePixels ? 8 : ratioX_);
  // At the starting ratio of 16, 3 pixels down add 48 eighths, or 6 mickeys; as image pixels they
  // add 24, or 3.
  eighthsY_ += static_cast<long>(r.dy) * (r.imagePixels ? 8 : ratioY_);
  x_ = std::clamp(x_ + r.dx, minX_, maxX_);
  y_ = std::clamp(y_ + r.dy, minY_, maxY_);
  // The report is already off the queue and the position updated, so a handler that polls again
  // meets the next report, not this one.
  if (handler_ && (r.condition & mask_) != 0) {
    handler_(
        MouseEvent{r.condition, r.buttons, static_cast<uint16_t>(x_), static_cast<uint16_t>(y_)});
  }
  return true;
}

}  // namespace pc
