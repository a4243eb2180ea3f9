/*
 * Joins the footer at compile time, so FINNOWCAST_VERSION must be a string literal.
 */
#include "paper/calendar_page.h"

namespace paper {

std::string footerText() {
  return "Finnowcast " FINNOWCAST_VERSION " \u00b7 solunar calendar";
}

}  // namespace paper
