/*
 * Paints a month's page or the year's best-days page onto a cairo context, from texts and numbers
 * that are already prepared. drawMonthPage first asks monthLayout for all positions, then paints
 * the background, title, weekday names and grid, and goes through the days with drawCell before
 * the legend and footer. Both pages share the small painters for moon, title and footer, and the
 * legend uses the cell's painters for its samples. They all work on the same context, so colour,
 * line width and path carry over from one step to the next unless a painter saves and restores
 * them.
 */
#include "paper/page_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "paper/moon_disc.h"
#include "paper/page_layout.h"
#include "paper/text_writer.h"

namespace paper {

namespace {

constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
constexpr const char* kWeekdayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
constexpr const char* kWeekdayShort[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kBestMark = "\u2605";  // a black star
constexpr const char* kDash = "\u2013";

// The greys of the page: ink, the moon's dark side, the curve's fill, the rating bar.
constexpr double kInk = 0.0;
constexpr double kMoonDark = 0.25;
constexpr double kCurveFill = 0.8;
constexpr double kBarFill = 0.35;

void grey(cairo_t* cr, double level) {
  cairo_set_source_rgb(cr, level, level, level);
}

void rectangle(cairo_t* cr, const Box& b) {
  cairo_rectangle(cr, b.x, b.y, b.width, b.height);
}

// No times gives a dash, so a row in a cell is never left blank; several are joined with two
// spaces.
std::string timesText(const std::vector<std::string>& times) {
  if (times.empty()) return kDash;
  std::string out;
  for (const std::string& t : times) out += (out.empty() ? "" : "  ") + t;
  return out;
}

/// The moon's disc: the dark side in dark grey, the lit part white, a black rim.
void drawMoon(cairo_t* cr, const Disc& disc, double illumination, bool waxing, bool southern) {
  cairo_save(cr);
  cairo_arc(cr, disc.x, disc.y, disc.radius, 0, 2 * std::numbers::pi);
  grey(cr, kMoonDark);
  cairo_fill(cr);
  const Terminator t = terminatorOf(illumination);
  const double pi = std::numbers::pi;
  // With the origin at the disc's centre, the mirroring below flips the shape about the disc's own
  // vertical axis instead of moving it across the page.
  cairo_translate(cr, disc.x, disc.y);
  // Built with the lit side on the right, then mirrored where it lies on the left.
  if (!litOnRight(waxing, southern)) cairo_scale(cr, -1, 1);
  const double r = disc.radius;
  cairo_new_path(cr);
  // Cairo's y axis points down, so -pi/2 is the top of the disc and growing angles run clockwise.
  cairo_arc(cr, 0, 0, r, -pi / 2, pi / 2);  // the lit limb, top to bottom on the right
  const double a = t.halfWidth * r;
  // Near a quarter the terminator is a straight line. It is drawn as one because scaling by zero
  // would give a matrix without an inverse, which puts the context into an error state.
  if (a < 1e-3) {
    cairo_line_to(cr, 0, -r);
  } else {
    // Squeezing x turns a circular arc into the half ellipse of the terminator. For an
    // illumination of 25 the angle is 45 degrees and its cosine 0.707, so with a radius of 10 the
    // terminator crosses 7.07 to the right of the centre and leaves a crescent 2.93 wide.
    cairo_save(cr);
    cairo_scale(cr, a / r, 1);
    // Back up along the terminator: towards the lit side for a crescent, away for a gibbous.
    if (t.bulgesToLitSide)
      cairo_arc_negative(cr, 0, 0, r, pi / 2, -pi / 2);
    else
      cairo_arc(cr, 0, 0, r, pi / 2, 3 * pi / 2);
    // Restoring here ends the squeeze while the path keeps its points, since cairo stores them
    // already transformed and the path is not part of the saved state.
    cairo_restore(cr);
  }
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  // The rim comes after both fills, which would otherwise cover the inner half of its line.
  cairo_arc(cr, 0, 0, r, 0, 2 * pi);
  grey(cr, kInk);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

/// The day's activity from 00 to 24 h: a filled curve in its frame with ticks every 6 hours.
void drawCurve(cairo_t* cr, const Box& frame, const ActivitySamples& samples) {
  cairo_save(cr);
  cairo_set_line_width(cr, 0.4);
  grey(cr, kInk);
  for (int h = 0; h <= 24; h += 6) {
    // Ticks hang 1.5 points below the frame, so the layout has to leave that much room under it.
    const double x = frame.x + frame.width * h / 24.0;
    cairo_move_to(cr, x, frame.y + frame.height);
    cairo_line_to(cr, x, frame.y + frame.height + 1.5);
  }
  cairo_move_to(cr, frame.x, frame.y + frame.height);
  cairo_line_to(cr, frame.x + frame.width, frame.y + frame.height);
  cairo_stroke(cr);
  // The spacing divides by the number of samples less one, so fewer than two leave just the base
  // line and its ticks.
  if (samples.size() >= 2) {
    const double step = frame.width / double(samples.size() - 1);
    const auto yOf = [&](float v) {
      return frame.y + frame.height * (1 - std::clamp(double(v), 0.0, 1.0));
    };
    // The outline starts and ends on the base line, which closes the area under the samples for
    // the fill.
    cairo_move_to(cr, frame.x, frame.y + frame.height);
    for (std::size_t i = 0; i < samples.size(); ++i)
      cairo_line_to(cr, frame.x + step * double(i), yOf(samples[i]));
    cairo_line_to(cr, frame.x + frame.width, frame.y + frame.height);
    cairo_close_path(cr);
    grey(cr, kCurveFill);
    cairo_fill(cr);
    // Filling used up the path, so the samples are traced again, this time as an open line: the
    // stroke follows the top of the curve without edging its sides.
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const double x = frame.x + step * double(i);
      if (i == 0)
        cairo_move_to(cr, x, yOf(samples[i]));
      else
        cairo_line_to(cr, x, yOf(samples[i]));
    }
    grey(cr, kInk);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

/// The rating bar: a frame filled to the score's share.
void drawBar(cairo_t* cr, const Box& frame, int score) {
  cairo_save(cr);
  // Scores outside 0 to 100 are clamped so that the fill stays in its frame; 70 in a bar 34 wide
  // fills 23.8. The frame is stroked afterwards to stay whole over the fill.
  const double share = std::clamp(score, 0, 100) / 100.0;
  cairo_rectangle(cr, frame.x, frame.y, frame.width * share, frame.height);
  grey(cr, kBarFill);
  cairo_fill(cr);
  rectangle(cr, frame);
  grey(cr, kInk);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

/// The day's waters from the top of their rows, in time order along the rows and aligned in
/// columns ("H 05:40 2.31 m"), smaller where they would not fit the cell's width.
void drawTides(TextWriter& text, const CellLayout& c, double top,
               const std::vector<TideText>& tides, TextStyle style) {
  if (tides.empty()) return;
  const std::size_t lines = std::size_t(std::max(c.tideLines, 1));
  // Rounds up so that all waters fit in the given lines, with at least two to a line: 5 waters on
  // 2 lines give 3 a line, and 3 or 4 give 2.
  const std::size_t perLine = std::max<std::size_t>(2, (tides.size() + lines - 1) / lines);
  const auto columnWidth = [&](TextStyle s) {
    double widest = 0;
    // One width for all columns, taken from the widest water, is what lines the rows up. The mark
    // is measured in bold because it is written in bold.
    for (const TideText& t : tides)
      widest = std::max(widest, text.width(t.high ? "H" : "L", {s.size, true}) + 2 +
                                    text.width(t.clock + " " + t.height, s));
    return widest + s.size;  // the gap to the next column
  };
  // The last column needs no gap after it, so one gap's width is added to the room.
  const double room = c.textRight - c.textLeft + style.size;
  double column = columnWidth(style);
  if (column * double(perLine) > room) {
    // Shrinks in proportion with 3 percent to spare, as the fixed 2 points after the mark do not
    // shrink with the text. Two columns of 60 in a room of 100 take a size of 6.5 to about 5.25.
    // The column is then measured again at the new size.
    style.size *= room / (column * double(perLine)) * 0.97;
    column = columnWidth(style);
  }
  for (std::size_t i = 0; i < tides.size(); ++i) {
    const double x = c.textLeft + column * double(i % perLine);
    const double y = top + c.lineHeight * double(i / perLine);
    const double markWidth = text.write(tides[i].high ? "H" : "L", x, y, {style.size, true});
    text.write(tides[i].clock + " " + tides[i].height, x + markWidth + 2, y, style);
  }
}

void drawCell(cairo_t* cr, TextWriter& text, const CellLayout& c, const CalendarDay& day,
              bool southern) {
  // The best days have a heavy frame and a star: seen without colour.
  cairo_set_line_width(cr, day.best ? 2.0 : 0.5);
  grey(cr, kInk);
  if (day.best) {
    // The line is 2 points wide and centred on its path, so an inset of 1 keeps the heavy frame
    // within the cell.
    rectangle(cr, {c.cell.x + 1, c.cell.y + 1, c.cell.width - 2, c.cell.height - 2});
    cairo_stroke(cr);
  }
  const double top = c.cell.y + 2;
  const double numberWidth =
      text.write(std::to_string(day.dayOfMonth), c.textLeft, top, {12, true});
  double x = c.textLeft + numberWidth + 3;
  x += text.write(kWeekdayShort[day.weekday % 7], x, top + 4.5, {6.5, false});
  if (day.best) text.write(kBestMark, x + 3, top + 1, {10, false});

  const double lineHeight = c.lineHeight;
  // Text follows the row height down so that rows do not collide: a height of 7 gives 5.46, while
  // 9.5 would give 7.41 and is held at 6.5.
  const TextStyle small{std::min(6.5, lineHeight * 0.78), false};
  const TextStyle label{small.size, true};
  text.write(day.ratingWord, c.textLeft, c.ratingBar.y - 1.5, {7, true});
  drawBar(cr, c.ratingBar, day.score);
  text.write(std::to_string(day.score), c.ratingBar.x + c.ratingBar.width + 2, c.ratingBar.y - 1.5,
             {6.5, false});

  double y = c.rowsTop;
  // Values of the three rows start in one column, 3 points past the measured width of "Major".
  const double valueX = c.textLeft + text.width("Major", label) + 3;
  // Each call writes at y and moves it down one line, so the order of the calls below is the order
  // on the page.
  const auto row = [&](const char* name, const std::string& value) {
    text.write(name, c.textLeft, y, label);
    text.write(value, valueX, y, small);
    y += lineHeight;
  };
  row("Major", timesText(day.majors));
  row("Minor", timesText(day.minors));
  if (!day.sunAllDay.empty())
    row("Sun", day.sunAllDay);
  else
    row("Sun", timesText(day.sunrises) + " \u2191  " + timesText(day.sunsets) + " \u2193");
  // The space of the tide rows is passed over even on a day without waters, which keeps the phase
  // name at the same height in every cell of the page.
  if (c.tideLines > 0) {
    drawTides(text, c, y, day.tides, small);
    y += lineHeight * c.tideLines;
  }
  // The layout drops this line when the tide rows leave too little height.
  if (c.phaseLine) text.write(day.moonPhase, c.textLeft, y, {small.size - 0.5, false});

  drawMoon(cr, c.moon, day.illumination, day.waxing, southern);
  drawCurve(cr, c.curve, day.activity);
}

void drawLegend(cairo_t* cr, TextWriter& text, const MonthLayout& l, bool southern,
                const std::string& ratingScale, const std::string& tideNote) {
  const Box& b = l.legend;
  const TextStyle s{6.5, false};
  // Items on a line are placed by adding up the widths that text.write returns and fixed gaps, so
  // a longer text pushes the ones after it to the right.
  double x = b.x;
  const double y1 = b.y + 3;
  const double y2 = y1 + l.legendLine;
  // The first line: the marks; the second: what the times and the curve are.
  x += text.write(kBestMark, x, y1 - 1, {9, false}) + 3;
  cairo_set_line_width(cr, 2.0);
  grey(cr, kInk);
  cairo_rectangle(cr, x, y1, 10, 8);
  cairo_stroke(cr);
  x += 14;
  x += text.write("one of the month's best days (its three highest ratings)", x, y1, s) + 14;
  drawBar(cr, {x, y1 + 1.5, 24, 6}, 70);
  x += 28;
  x += text.write(ratingScale.empty() ? "rating 0\u2013100" : ratingScale, x, y1, s) + 14;
  // A sample at 70 percent of 180 degrees, or 126 degrees: a gibbous moon with about 79 percent
  // lit. It is drawn for the place's hemisphere, as the cells are.
  drawMoon(cr, {x + 5, y1 + 4.5, 4.5}, 70, true, southern);
  x += 13;
  text.write(std::string("the moon as lit that night (white), as seen from the ") +
                 (southern ? "southern" : "northern") + " hemisphere",
             x, y1, s);
  x = b.x;
  x += text.write("Major", x, y2, {6.5, true}) + 3;
  x += text.write("2-hour period centred on the moon overhead or underfoot", x, y2, s) + 12;
  x += text.write("Minor", x, y2, {6.5, true}) + 3;
  x += text.write("1-hour period centred on moonrise or moonset", x, y2, s) + 12;
  x += text.write("Sun", x, y2, {6.5, true}) + 3;
  x += text.write("\u2191 sunrise  \u2193 sunset", x, y2, s) + 12;
  drawCurve(cr, {x, y2 + 1, 30, 7}, {0.2f, 0.3f, 0.8f, 0.4f, 0.6f, 0.3f, 0.2f});
  x += 34;
  text.write("the day's activity from the model, 00\u201324 h", x, y2, s);
  text.write(std::string("All times on the place's clock; ") + kDash + " where there is none.", b.x,
             y2 + l.legendLine, s);
  // This fourth line needs the taller legend that monthLayout gives a page with tides: it starts 3
  // + 11 + 22 = 36 points down in a box of 3 * 11 + 13 = 46.
  if (!tideNote.empty()) text.write(tideNote, b.x, y2 + 2 * l.legendLine, s);
}

void drawFooter(cairo_t* cr, TextWriter& text, double margin, double top, PaperSize paper,
                const PagePlace& place) {
  grey(cr, kInk);
  text.write(footerText(), margin, top, {6, false});
  if (!place.attribution.empty())
    text.write(place.attribution, paper.width - margin, top, {6, false}, Align::Right);
}

void drawTitle(TextWriter& text, const PagePlace& place, double margin, double y,
               const std::string& when, PaperSize paper) {
  text.write(place.name.empty() ? "Unnamed place" : place.name, margin, y, {18, true});
  text.write(when, paper.width - margin, y, {18, true}, Align::Right);
  text.write(place.coordinates + "  \u00b7  " + place.zone, margin, y + 24, {8, false});
}

}  // namespace

void drawMonthPage(cairo_t* cr, const MonthPage& page, PaperSize paper, WeekStart start) {
  // The first entry decides the column where the month starts, so the days must be in date order.
  const int firstWeekday = page.days.empty() ? 0 : page.days.front().weekday;
  // The tide note doubles as the sign that the page has tides, so that cells get tide rows and the
  // legend its extra line together.
  const MonthLayout l =
      monthLayout(int(page.days.size()), firstWeekday, paper, start, !page.tideNote.empty());
  cairo_save(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  // Covers the whole page, since a new cairo image surface starts as transparent or black, not
  // white.
  cairo_paint(cr);
  grey(cr, kInk);
  TextWriter text(cr);
  drawTitle(text, page.place, l.margin, l.titleBaseline,
            std::string(kMonthNames[page.month0 % 12]) + " " + std::to_string(page.year), paper);

  for (int col = 0; col < 7; ++col) {
    // Starting on Monday shifts the names by one and wraps: column 0 takes 1, Monday, and column 6
    // takes 7 % 7 = 0, Sunday.
    const int weekday = (col + (start == WeekStart::Monday ? 1 : 0)) % 7;
    text.write(kWeekdayNames[weekday], l.grid.x + l.cellWidth * (col + 0.5), l.headTop, {8, true},
               Align::Centre);
  }
  // The grid: every cell of the month framed, the weeks' empty slots left blank.
  cairo_set_line_width(cr, 0.5);
  // All frames go into one path and are stroked together before the cells, so the heavy frames of
  // the best days lie on top.
  for (const CellLayout& c : l.days) rectangle(cr, c.cell);
  cairo_stroke(cr);
  for (std::size_t i = 0; i < page.days.size(); ++i)
    drawCell(cr, text, l.days[i], page.days[i], page.place.southern);
  drawLegend(cr, text, l, page.place.southern, page.ratingScale, page.tideNote);
  drawFooter(cr, text, l.margin, l.footerTop, paper, page.place);
  cairo_restore(cr);
}

void drawBestDaysPage(cairo_t* cr, const YearBook& year, PaperSize paper) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  grey(cr, kInk);
  TextWriter text(cr);
  const double margin = 24;
  drawTitle(text, year.place, margin, margin, std::to_string(year.year), paper);
  text.write(std::string("The year's best days ") + kBestMark +
                 "  (each month's three highest ratings; majors on the place's clock)",
             margin, margin + 40, {10, true});
  const double top = margin + 60;
  const double footerTop = paper.height - margin - 10;
  // Twelve boxes, four across and three down, share what is left between the heading and the
  // footer.
  const double width = (paper.width - 2 * margin) / 4;
  const double height = (footerTop - 8 - top) / 3;
  cairo_set_line_width(cr, 0.5);
  for (std::size_t m = 0; m < year.months.size() && m < 12; ++m) {
    const MonthPage& page = year.months[m];
    // Months fill the boxes row by row: index 5 lands in column 1 of row 1. The loop's bound of 12
    // keeps further months from running into the footer.
    const Box box{margin + width * double(m % 4), top + height * double(m / 4), width, height};
    rectangle(cr, box);
    cairo_stroke(cr);
    text.write(kMonthNames[page.month0 % 12], box.x + 5, box.y + 4, {11, true});
    double y = box.y + 22;
    for (const CalendarDay& d : page.days) {
      // Days that would start too low in the box are left out. On paper of 842 by 595 a box is
      // about 156 high, so entries start at 22, 53, 84 and 115, and a fifth at 146 is past the
      // limit of about 144.
      if (!d.best || y > box.y + box.height - 12) continue;
      text.write(std::string(kWeekdayShort[d.weekday % 7]) + " " + std::to_string(d.dayOfMonth),
                 box.x + 5, y, {8, true});
      text.write(d.ratingWord + " " + std::to_string(d.score), box.x + 48, y, {8, false});
      drawMoon(cr, {box.x + width - 12, y + 5, 5}, d.illumination, d.waxing, year.place.southern);
      text.write("Major " + timesText(d.majors), box.x + 48, y + 10, {7, false});
      text.write(d.moonPhase, box.x + 48, y + 19, {6.5, false});
      // An entry takes three lines of text, and y moves on just for days that were drawn.
      y += 31;
    }
  }
  drawFooter(cr, text, margin, footerTop, paper, year.place);
  cairo_restore(cr);
}

}  // namespace paper
