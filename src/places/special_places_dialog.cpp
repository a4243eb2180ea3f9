// Adding and removing the user's special places ("fishin holes").

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "places/current_place.h"
#include "places/place_dialogs.h"
#include "places/special_places.h"
#include "state/app_state.h"
#include "textui/entry_field.h"
#include "textui/input.h"
#include "textui/pick_list.h"
#include "textui/screen.h"
#include "textui/window_stack.h"

namespace places {
namespace {

constexpr int kListRow = 1, kListCol = 20;
constexpr uint16_t kDotAttr = 0x4E;

int upper(int key) {
  return std::toupper(key & 0xFF);
}

// The "Locations" list, on screen exactly while special places exist.
class LocationList {
 public:
  ~LocationList() { close(); }
  void show() {
    close();
    items_.clear();
    for (const Place& p : specialPlaces().inUse()) items_.push_back(p.name);
    if (!items_.empty()) menu_ = textui::menuCreate(kListRow, kListCol, "Locations", items_, 2);
  }
  void close() {
    if (menu_ >= 0) textui::menuClose(menu_);
    menu_ = -1;
  }
  // The chosen entry, or -1 (Escape, or no entry can be chosen).
  int run() {
    if (menu_ < 0) return -1;
    textui::menuConfineMouse(kListRow, kListCol, static_cast<int>(items_.size()), items_);
    return textui::menuRun(menu_, 0);
  }

 private:
  std::vector<std::string> items_;
  int menu_ = -1;
};

// The window of one addition, closed on every way out.
class EntryWindow {
 public:
  EntryWindow() : window_(textui::openWindow(11, 10, 13, 70, 2)) {}
  ~EntryWindow() {
    if (window_ >= 0) textui::closeWindow(window_);
  }
  EntryWindow(const EntryWindow&) = delete;
  EntryWindow& operator=(const EntryWindow&) = delete;
  int number() const { return window_; }
  void writeAt(int col, const std::string& text) {
    textui::windowGoto(window_, 0, col);
    textui::windowWrite(window_, text);
  }

 private:
  int window_;
};

std::string format(const char* fmt, const std::string& a, const std::string& b = {}) {
  char line[160];
  std::snprintf(line, sizeof line, fmt, a.c_str(), b.c_str());
  return line;
}

// The number fields look as the selection's accent says.
textui::FieldLook fieldLook() {
  const state::AppState& app = state::appState();
  return {app.accentAttr, static_cast<uint8_t>(app.fieldFill)};
}

// The direction label of a pass of entry by miles, over three dots inside the blanks after
// "miles".
void drawDirectionLabel(EntryWindow& w, int col, const char* label) {
  textui::windowGoto(w.number(), 0, col);
  textui::putCells('.', kDotAttr, 3);
  textui::putText(label, state::appState().accentAttr);
}

// Waits for one of the two direction letters (either case) or Escape; 0 for Escape, else the
// letter in capitals.
int readDirection(char plus, char minus) {
  while (true) {
    const int key = textui::readKey(false);
    if (textui::extendedKey()) continue;
    if (key == textui::kEscape) return 0;
    const int letter = upper(key);
    if (letter == plus || letter == minus) return letter;
  }
}

// Locates the new place by miles from the current one; false when the addition ends.
bool locateByMiles(EntryWindow& w, const std::string& name, Place& e) {
  const state::AppState& state = state::appState();
  const int n = static_cast<int>(name.size());
  int miles[2] = {0, 0}, sign[2] = {1, 1};
  const char* labels[2] = {"N/S", "E/W"};
  const char letters[2][2] = {{'N', 'S'}, {'W', 'E'}};
  for (int pass = 0; pass < 2; ++pass) {
    textui::windowClear(w.number());
    w.writeAt(1, format("%s is ___ miles     of %s", name, state.placeName));
    drawDirectionLabel(w, n + 15, labels[pass]);
    const textui::NumberAnswer distance =
        textui::askNumberInRange(fieldLook(), w.number(), 0, n + 5, 3, 0, 999, 0);
    if (distance.outcome == textui::FIELD_ESCAPED) return false;
    drawDirectionLabel(w, n + 15, labels[pass]);
    const int letter = readDirection(letters[pass][0], letters[pass][1]);
    if (letter == 0) return false;
    miles[pass] = distance.value;
    sign[pass] = letter == letters[pass][0] ? 1 : -1;  // north and west are positive
  }
  const Place from{state.placeName, state.latitude, state.longitude, state.timeZone};
  const Place moved = placeByMiles(from, miles[0], sign[0], miles[1], sign[1]);
  e.latitude = moved.latitude;
  e.longitude = moved.longitude;
  e.timeZone = moved.timeZone;
  if (isOutOfState(e.latitude, e.longitude)) {
    textui::windowFooter(w.number(), "\xB5Sorry, That's too far out of state.\xC6", 0);
    textui::readKey(false);
    return false;
  }
  return true;
}

// Locates the new place by time zone, degrees and minutes; false on Escape. No box test here:
// a place outside the state is dropped when the profile is next read.
bool locateByDegrees(EntryWindow& w, Place& e) {
  const PlaceDatabase& db = placeDatabase();
  struct Prompt {
    const char* text;
    int width, minimum, maximum, defaultValue;
  };
  const Prompt prompts[5] = {
      {"Please input the Time Zone for this area :            ", 2, 5, 10, 5},
      {"Please input the whole number DEGREES of Latitude :   ", 2, db.minLatitude / 100,
       db.maxLatitude / 100, (db.minLatitude + db.maxLatitude) / 200},
      {"Please input the whole number MINUTES of Latitude :   ", 2, 0, 59, 30},
      {"Please input the whole number DEGREES of Longitude :   ", 3, db.minLongitude / 100,
       db.maxLongitude / 100, (db.minLongitude + db.maxLongitude) / 200},
      {"Please input the whole number MINUTES of Longitude :   ", 2, 0, 59, 30},
  };
  int values[5];
  for (int i = 0; i < 5; ++i) {
    if (i == 4) textui::windowClear(w.number());
    w.writeAt(1, prompts[i].text);
    const textui::NumberAnswer a =
        textui::askNumberInRange(fieldLook(), w.number(), 0, 54, prompts[i].width,
                                 prompts[i].minimum, prompts[i].maximum, prompts[i].defaultValue);
    if (a.outcome == textui::FIELD_ESCAPED) return false;
    values[i] = a.value;
  }
  e.timeZone = static_cast<int16_t>(values[0]);
  e.latitude = static_cast<AngleDM>(values[1] * 100 + values[2]);
  e.longitude = static_cast<AngleDM>(values[3] * 100 + values[4]);
  return true;
}

// One new entry; false when the addition ends without it.
bool enterOnePlace(Place& e) {
  EntryWindow w;
  if (w.number() < 0) return false;
  w.writeAt(1, "Please give this place a name: ");
  std::string name;
  if (textui::editText(w.number(), 0, 32, PLACE_NAME_WIDTH, name,
                       std::string(PLACE_NAME_WIDTH, '.')) == textui::kEscape)
    return false;
  e.name = name;
  const int method = textui::promptKey(
      format("Will input be in miles from %s [Y/n]?", state::appState().placeName));
  return upper(method) == 'N' ? locateByDegrees(w, e) : locateByMiles(w, name, e);
}

void addSpecialPlaces(LocationList& list) {
  SpecialPlaces& places = specialPlaces();
  while (!places.full()) {
    Place e;
    if (!enterOnePlace(e)) return;
    list.close();
    places.add(std::move(e));
    list.show();
    if (places.full()) return;
    if (upper(textui::promptKey("Care to add another? Y/n:")) == 'N') return;
  }
}

void deleteSpecialPlaces(LocationList& list) {
  SpecialPlaces& places = specialPlaces();
  while (places.count > 0) {
    const int chosen = list.run();
    if (chosen < 0) return;
    places.remove(chosen);
    list.close();
    if (places.count == 0) return;
    list.show();
    if (upper(textui::promptKey("Care to DELETE another? y/N:")) != 'Y') return;
  }
}

}  // namespace

void manageSpecialPlaces() {
  textui::menuColors(0x70, 0x3F, 0x4E);
  textui::setWindowColors(0x70, 0x3F);
  SpecialPlaces& places = specialPlaces();
  LocationList list;
  if (places.count > 0) {
    list.show();
  } else {
    if (upper(textui::promptKey("Type 'A' to add a fishin hole. Anything else leaves.")) != 'A')
      return;
    addSpecialPlaces(list);
  }
  while (true) {
    int answer = upper(textui::promptKey("Do you wish to 'A'dd, 'D'elete or 'Q'uit?"));
    if (answer == textui::kEnter || answer == textui::kEscape) answer = 'Q';
    if (answer == 'Q') break;
    if (answer == 'A') {
      if (places.full())
        textui::promptKey("Sorry, selections are limited to 21 maximum.");
      else
        addSpecialPlaces(list);
    } else if (answer == 'D') {
      if (places.count == 0)
        textui::promptKey("Sorry, there are no places to be removed!");
      else
        deleteSpecialPlaces(list);
    }
  }
  list.close();
}

}  // namespace places
