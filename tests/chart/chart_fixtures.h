#pragma once
// Skies and screens for the chart's drawing tests.

#include <memory>
#include <string>

#include "chart/chart_drawing.h"
#include "chart/chart_entry.h"
#include "chart/chart_layout.h"
#include "chart/chart_state.h"
#include "gfx/graphics.h"
#include "pc/machine.h"
#include "state/app_state.h"
#include "support/scripted_host.h"

namespace chart_test {

inline constexpr int kBlack = 0, kLightRed = 12, kYellow = 14, kWhite = 15;

inline astro::DayEvents event(double sunrise, double sunset, double moonrise, double moonset,
                              float illumination, float proximity) {
  astro::DayEvents d;
  d.sunrise = sunrise;
  d.sunset = sunset;
  d.moonrise = moonrise;
  d.moonset = moonset;
  d.moonIllumination = illumination;
  d.moonProximity = proximity;
  return d;
}

// 39°52' N 91°12' W, 20 to 23 June 1994, in daylight-time clock hours (the almanac's worked
// example).
inline model::ChartDays juneSky() {
  return {event(5.6084, 20.6031, 17.7292, 3.0665, 78.03f, 0.845f),
          event(5.6117, 20.6068, 18.8593, 3.8988, 85.67f, 0.858f),
          event(5.6154, 20.6099, 19.8916, 4.8493, 93.20f, 0.839f),
          event(5.6197, 20.6125, 20.7965, 5.9008, 97.94f, 0.786f)};
}

// A plain winter sky: the sun up 7:15 to 16:54, the moon 10:00 to 14:30 every day.
inline model::ChartDays januarySky() {
  const astro::DayEvents d = event(7.25, 16.9, 10.0, 14.5, 40.0f, 0.5f);
  return {d, d, d, d};
}

// The place of the almanac's worked example, Adams (39°52' N 91°12' W, zone 6), on 21 June.
inline void selectAdamsOnJune21() {
  state::AppState& app = state::appState();
  app.placeName = "Adams";
  app.latitude = 3952;
  app.longitude = 9112;
  app.timeZone = 6;
  app.month = 5;
  app.day = 21;
}

inline chart::ChartRequest skyRequest(int month, int day, model::ChartDays sky) {
  chart::ChartRequest r;
  r.placeName = "Adams";
  r.month = month;
  r.day = day;
  r.almanac = [sky](model::ChartDays& days, std::time_t, const std::function<void()>&) {
    days = sky;
  };
  return r;
}

// A scripted machine and graphics on one adapter, with a chart state of its own.
struct ChartBench {
  explicit ChartBench(const std::string& adapter) : scope(machine) {
    gfx::setAdapterOverride(adapter);
    session = std::make_unique<chart::GraphicsSession>(*state);
  }
  ~ChartBench() { gfx::setAdapterOverride(""); }

  chart::ChartRequest request(int month, int day, model::ChartDays sky) const {
    return skyRequest(month, day, sky);
  }

  const chart::ChartLayout& layout() const {
    return chart::chartLayout(chart::layoutClass(gfx::maxY()));
  }
  int pixel(int x, int y) const { return gfx::getPixel(x, y); }
  gfx::Framebuffer screen() const { return *gfx::activeFramebuffer(); }

  pc::ScriptedHost host;
  pc::Machine machine{&host};
  pc::MachineScope scope;
  std::unique_ptr<chart::ChartState> state = std::make_unique<chart::ChartState>();
  std::unique_ptr<chart::GraphicsSession> session;
};

}  // namespace chart_test
