#pragma once
// The emulated mouse driver: the driver functions the program uses (reset, limits, text
// pointer, motion counters, event handler, mickey ratio) and the host side that feeds it.

#include <cstdint>
#include <deque>
#include <functional>

namespace pc {

// The driver's event words, in the order the driver passes them to the handler.
struct MouseEvent {
  uint16_t condition = 0;  // 1 moved, 2/4 left released/pressed, 8/16 right, 32/64 middle
  uint16_t buttons = 0;    // bit 0 left, bit 1 right, bit 2 middle held down
  uint16_t x = 0;          // pointer position in pixels; a text cell is 8 x 8
  uint16_t y = 0;
};

namespace mouse_condition {
inline constexpr uint16_t kMoved = 1, kLeftReleased = 2, kLeftPressed = 4, kRightReleased = 8,
                          kRightPressed = 16, kMiddleReleased = 32, kMiddlePressed = 64;
}

class MouseDriver {
 public:
  using Handler = std::function<void(const MouseEvent&)>;

  // Function 0: reset. Returns whether a mouse is present and its button count; removes the
  // handler and clears pending reports, counters and limits.
  bool reset(int* buttonCount = nullptr);
  // Functions 7 and 8: the pointer is clamped to these pixel limits.
  void setHorizontalLimits(int min, int max);
  void setVerticalLimits(int min, int max);
  // Function 10: the text pointer (the program never shows it; kept for completeness).
  void setTextPointer(int type, uint16_t screenMask, uint16_t cursorMask);
  // Function 11: mickeys moved since the last call.
  void readMotionCounters(int& horizontal, int& vertical);
  // Function 12: the handler is called for events whose condition bits meet the mask.
  void installHandler(uint16_t mask, Handler handler);
  // Function 15: mickeys per 8 pixels.
  void setMickeyRatio(int horizontal, int vertical);

  // Host side. Whether a mouse is attached at all (a terminal that reports mouse events).
  void setPresent(bool present) { present_ = present; }
  bool present() const { return present_; }
  // Queues one report: the condition bits, the buttons held and the pointer's movement in
  // pixels since the previous report.
  // The most reports queued at once.
  static constexpr std::size_t kMaxPending = 1024;
  void report(uint16_t condition, uint16_t buttons, int dxPixels, int dyPixels);
  // While the graphics screen is shown the motion counters count image pixels (the chart
  // moves its cursor by them); in text mode they count mickeys at the ratio.
  void setCountsImagePixels(bool on) { countsImagePixels_ = on; }
  // Hands the oldest queued report to the handler (one per keyboard poll); false when none.
  bool deliverOne();
  bool hasPending() const { return !pending_.empty(); }

  // Read-outs for tests and for the host.
  int x() const { return x_; }
  int y() const { return y_; }
  int minX() const { return minX_; }
  int maxX() const { return maxX_; }
  int minY() const { return minY_; }
  int maxY() const { return maxY_; }
  uint16_t eventMask() const { return mask_; }
  int ratioX() const { return ratioX_; }
  int ratioY() const { return ratioY_; }

 private:
  struct Report {
    uint16_t condition;
    uint16_t buttons;
    int dx, dy;
    bool imagePixels;  // counted as image pixels (reported while the graphics screen showed)
  };
  bool present_ = false;
  bool countsImagePixels_ = false;
  std::deque<Report> pending_;
  Handler handler_;
  uint16_t mask_ = 0;
  int x_ = 320, y_ = 100;
  int minX_ = 0, maxX_ = 639, minY_ = 0, maxY_ = 199;
  int ratioX_ = 8, ratioY_ = 16;
  // Motion counters in units of 1/8 mickey, so slow movement is not lost to rounding.
  long eighthsX_ = 0, eighthsY_ = 0;
};

}  // namespace pc
