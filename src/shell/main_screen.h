#pragma once
// The fixed main screen: the outer frame, the four status boxes and the edition labels.

#include <string>
#include <string_view>

namespace shell {

// Blanks rows row-1..row+1 (columns 1..78), frames the text centred on row and writes it in
// the accent colour. Leaves the toolkit colours at 0x1E.
void drawStatusBox(std::string_view text, int row);
// The boxes of rows 2, 5 and 22 and the edition labels.
void drawStatusLines();
// The printer box of row 19.
void drawPrinterLine();
// The outer frame over a screen cleared to yellow on blue.
void drawMainFrame();

// The four status texts, as drawn.
std::string placeStatusText();
std::string areaStatusText();
std::string printerStatusText();
std::string locationStatusText();

// Month and day from the clock (its year is ignored), then the month's first weekday.
void setTodayAsDate();

}  // namespace shell
