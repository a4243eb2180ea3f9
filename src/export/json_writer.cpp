/*
 * Builds indented JSON in a single string as the calls arrive. Every value, key and opening
 * bracket first passes through beforeValue, which works out the comma, line break and indentation
 * from a stack of open levels. A key leaves a flag behind so that its value stays on the same
 * line. Callers must pair each begin with its end and name a member before writing its value.
 */
#include "export/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace exporter {

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0.
std::size_t utf8Length(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  std::size_t n = 0;
  unsigned min = 0;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut short by the end of the text counts as invalid; this also keeps the reads below
  // in bounds.
  if (i + n > s.size()) return 0;
  // Keeps only the payload bits of the lead byte: for n = 3 the mask is 0x0F, so 0xE2 gives 2.
  unsigned code = c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (b(i + k) & 0x3F);
  }
  // Refuses overlong forms (E0 80 80 decodes to 0, below 0x800), surrogates and anything past the
  // last code point.
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04X", c);
      out += esc;
    } else if (c >= 0x80) {
      const std::size_t n = utf8Length(text, i);
      if (n == 0) {
        // Only one byte is skipped, so a valid sequence right after a bad byte is still found.
        out += "\xEF\xBF\xBD";
        ++i;
      } else {
        out.append(text.substr(i, n));
        i += n;
      }
      continue;
    } else {
      out += static_cast<char>(c);
    }
    ++i;
  }
  return out + "\"";
}

void JsonWriter::newline() {
  out_ += '\n';
  out_.append(2 * open_.size(), ' ');
}

void JsonWriter::beforeValue() {
  // The key has already written the comma and indentation, so its value adds neither.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (open_.empty()) return;
  Level& level = open_.back();
  if (!level.empty) out_ += ',';
  level.empty = false;
  if (level.array && level.scalarsOnly) {
    // The first element follows the bracket directly; later ones get a space after the comma.
    if (out_.back() == ',') out_ += ' ';
  } else {
    newline();
  }
}

void JsonWriter::beginObject() {
  // Cleared before beforeValue runs, so that the nested object already starts on its own line.
  if (!open_.empty()) open_.back().scalarsOnly = false;
  beforeValue();
  out_ += '{';
  open_.push_back({false, true, false});
}

void JsonWriter::endObject() {
  const bool empty = open_.back().empty;
  open_.pop_back();
  // The level is popped first, so the closing brace is indented like the line that opened it.
  if (!empty) newline();
  out_ += '}';
}

void JsonWriter::beginArray() {
  if (!open_.empty()) open_.back().scalarsOnly = false;
  beforeValue();
  out_ += '[';
  open_.push_back({true, true, true});
}

void JsonWriter::endArray() {
  const Level level = open_.back();
  open_.pop_back();
  if (!level.empty && !level.scalarsOnly) newline();
  out_ += ']';
}

void JsonWriter::key(std::string_view name) {
  beforeValue();
  out_ += jsonString(name);
  out_ += ": ";
  afterKey_ = true;
}

void JsonWriter::value(std::string_view text) {
  beforeValue();
  out_ += jsonString(text);
}

void JsonWriter::value(bool b) {
  beforeValue();
  out_ += b ? "true" : "false";
}

void JsonWriter::value(int n) {
  beforeValue();
  out_ += std::to_string(n);
}

void JsonWriter::null() {
  beforeValue();
  out_ += "null";
}

void JsonWriter::fixed(double x, int digits) {
  beforeValue();
  if (!std::isfinite(x)) {
    out_ += "null";
    return;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, x);
  out_ += text;
}

void JsonWriter::exact(float x) {
  beforeValue();
  if (!std::isfinite(x)) {
    out_ += "null";
    return;
  }
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, x);
  // to_chars writes no terminating zero, so the end comes from result.ptr.
  out_.append(text, result.ptr);
}

std::string JsonWriter::finish() {
  return out_ + '\n';
}

}  // namespace exporter
