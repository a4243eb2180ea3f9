// Sound codes and the sound-alike test of the name search.

#include <gtest/gtest.h>

#include "names/sound_code.h"

namespace names {
namespace {

TEST(SoundCode, Examples) {
  const std::pair<const char*, const char*> cases[] = {
      {"Springfield", "S165"},
      {"Spring", "S165"},
      {"Spr", "S160"},
      {"Cairo", "C600"},
      {"Chicago", "C220"},
      {"Peoria", "P600"},
      {"Lloyd", "L300"},
      {"Ashcraft", "A226"},
      {"Zz", "Z000"},
      {"cairo", "C600"},
      {" Cairo", " 260"},
      {"....", ".000"},
      {"", "?000"},
  };
  for (const auto& [text, code] : cases) EXPECT_EQ(soundexCode(text), code) << text;
  // Only the first 30 characters are coded.
  EXPECT_EQ(soundexCode(std::string(40, 'a') + "bcd"), "A000");
}

TEST(SoundCode, SoundsLike) {
  struct Case {
    const char* name;
    const char* code;
    bool match;
  };
  const Case cases[] = {
      {"Springfield", "S160", true},  // Spr: any S16x
      {"Spring Valley", "S160", true},
      {"Sparta", "S160", true},     // S163
      {"Sparland", "S165", false},  // S164
      {"Zion", "Z000", true},
      {"zion", "Z000", true},        // the name's letter counts in capitals
      {"Carbondale", "C600", true},  // C615
      {"Chicago", "C600", false},
      {"(Old) Cairo", "O000", true},  // from the first letter on
      {"Cairo", " 260", false},       // a blank or "." never matches
      {"Cairo", ".000", false},
      {"", "C000", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(soundsLike(c.name, c.code), c.match) << c.name << " " << c.code;
}

}  // namespace
}  // namespace names
