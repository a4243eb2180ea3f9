#pragma once
// A small JSON text writer: objects, arrays, strings, numbers and booleans, written in order
// with two-space indentation (arrays of plain values stay on one line).

#include <string>
#include <string_view>
#include <vector>

namespace exporter {

class JsonWriter {
 public:
  /// Opens an object or an array; as a member of an object it first needs key().
  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  /// The next value's member name in the open object.
  void key(std::string_view name);

  void value(std::string_view text);
  void value(const char* text) { value(std::string_view(text)); }
  void value(bool b);
  void value(int n);
  /// The JSON null.
  void null();
  /// A number with the given digits after the point ("%.*f"); NaN and infinities become null.
  void fixed(double x, int digits);
  /// A single-precision number exactly as held: the shortest text that reads back the same.
  void exact(float x);

  /// The finished text, ending with a newline.
  std::string finish();

 private:
  void beforeValue();
  void newline();

  std::string out_;
  struct Level {
    bool array = false;
    bool empty = true;
    bool scalarsOnly = true;  // an array of plain values only is written on one line
  };
  std::vector<Level> open_;
  bool afterKey_ = false;
};

/// The text as a JSON string literal: quotes, backslashes and control bytes escaped, valid
/// UTF-8 kept, any other byte replaced by U+FFFD.
std::string jsonString(std::string_view text);

}  // namespace exporter
