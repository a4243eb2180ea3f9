#include "app/text_wrap.h"

#include <vector>

namespace app {

namespace {

std::size_t characters(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Where a continuation of `line` starts, in characters.
std::size_t hangingIndent(std::string_view line) {
  std::size_t lead = 0;
  while (lead < line.size() && line[lead] == ' ') ++lead;
  if (line.starts_with("usage: ")) {
    // After "usage: finnowcast" and the command's name, when there is one.
    std::size_t at = line.find(' ', 7);
    if (at == std::string_view::npos) return lead;
    const std::size_t next = line.find(' ', at + 1);
    if (next != std::string_view::npos && line[at + 1] != '[' && line[at + 1] != '-') at = next;
    return characters(line.substr(0, at + 1));
  }
  // A row of two columns: its second column begins after the first run of two spaces.
  if (lead > 0) {
    const std::size_t gap = line.find("  ", lead);
    if (gap != std::string_view::npos) {
      std::size_t second = gap;
      while (second < line.size() && line[second] == ' ') ++second;
      if (second < line.size()) return characters(line.substr(0, second));
    }
  }
  return lead;
}

// The words of a line (after its indentation); in a synopsis, a bracketed group or an option
// with its value counts as one word.
std::vector<std::string_view> wordsOf(std::string_view body, bool keepBrackets) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t i = 0; i <= body.size(); ++i) {
    const char c = i < body.size() ? body[i] : ' ';
    if (keepBrackets && c == '[') ++depth;
    if (keepBrackets && c == ']' && depth > 0) --depth;
    if (c == ' ' && depth == 0) {
      if (i > start) words.push_back(body.substr(start, i - start));
      start = i + 1;
    }
  }
  if (!keepBrackets) return words;
  // A synopsis's "--date MM-DD" outside brackets is one item too.
  std::vector<std::string_view> items;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].starts_with("--") && i + 1 < words.size() && words[i + 1][0] != '[' &&
        words[i + 1][0] != '-') {
      const char* begin = words[i].data();
      items.push_back(std::string_view(
          begin, static_cast<std::size_t>(words[i + 1].data() + words[i + 1].size() - begin)));
      ++i;
    } else {
      items.push_back(words[i]);
    }
  }
  return items;
}

void wrapLine(std::string_view line, std::size_t width, std::string& out) {
  if (characters(line) <= width) {
    out += line;
    return;
  }
  const std::size_t indent = hangingIndent(line);
  // The line's first part up to the indentation stays as written (its own spacing).
  std::size_t head = 0;
  for (std::size_t chars = 0; head < line.size() && chars < indent; ++head)
    if ((static_cast<unsigned char>(line[head]) & 0xC0) != 0x80) ++chars;
  while (head < line.size() && (static_cast<unsigned char>(line[head]) & 0xC0) == 0x80) ++head;
  std::string current(line.substr(0, head));
  std::size_t used = characters(current);
  bool empty = true;
  for (std::string_view word : wordsOf(line.substr(head), line.starts_with("usage: "))) {
    const std::size_t len = characters(word);
    if (!empty && used + 1 + len > width) {
      out += current + "\n";
      current.assign(indent, ' ');
      used = indent;
      empty = true;
    }
    if (!empty) {
      current += ' ';
      ++used;
    }
    current += word;
    used += len;
    empty = false;
  }
  out += current;
}

}  // namespace

std::string wrapText(std::string_view text, std::size_t width) {
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool newline = end != std::string_view::npos;
    if (!newline) end = text.size();
    wrapLine(text.substr(start, end - start), width, out);
    if (newline) out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace app
