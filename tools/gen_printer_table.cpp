// Builds the constant printer description table from data/printer-descriptions.txt.
//
//   gen_printer_table DATA_FILE OUT_FILE
//       writes OUT_FILE, the definition of print::printerDescriptions, or names the first fault
//       of DATA_FILE (with its line) and exits with status 1
//
// The data file's comment block describes the notation. The generator checks what the raster
// engine relies on: every model from 0 up is described exactly once, no string holds the end
// byte 0xFF, every '<' of a string is closed by a '>' in the same string, and the header values
// fit their bytes. Strings with the same bytes become one array, so models of one group share
// theirs.

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The roles in the order of the description's string array.
const std::vector<std::string> kRoleNames = {"jobStart",    "jobEnd",         "graphicsStart",
                                             "graphicsEnd", "lineStart",      "lineEnd",
                                             "pageEnd",     "positionString", "finalReset"};
constexpr int kEndByte = 0xFF;
constexpr int kEscape = 0x1B;

// A fault of the data file, at a line (0: the file as a whole).
struct DataError {
  int line;
  std::string what;
};

[[noreturn]] void fail(int line, const std::string& what) {
  throw DataError{line, what};
}

struct CommandString {
  std::vector<int> bytes;
  std::string source;  // the tokens as written, for the generated file's comments
};

struct Group {
  int line = 0;
  std::vector<int> models;
  std::vector<int> header;  // twelve bytes
  std::vector<CommandString> strings = std::vector<CommandString>(kRoleNames.size());
  std::vector<bool> given = std::vector<bool>(kRoleNames.size(), false);
};

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A whole decimal or 0xNN number in [low, high].
int number(int line, const std::string& word, int low, int high, const char* what) {
  const bool isHex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
  std::size_t used = 0;
  long value = -1;
  try {
    value = std::stol(word, &used, isHex ? 16 : 10);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != word.size() || value < low || value > high) {
    fail(line, std::string(what) + " \"" + word + "\" is not a number from " + std::to_string(low) +
                   " to " + std::to_string(high));
  }
  return static_cast<int>(value);
}

bool isHexByteToken(const std::string& token) {
  return token.size() == 4 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X') &&
         std::isxdigit(static_cast<unsigned char>(token[2])) &&
         std::isxdigit(static_cast<unsigned char>(token[3]));
}

CommandString parseString(int line, const std::vector<std::string>& tokens) {
  CommandString s;
  for (const std::string& token : tokens) {
    if (!s.source.empty()) s.source += ' ';
    s.source += token;
    if (token == "ESC") {
      s.bytes.push_back(kEscape);
    } else if (isHexByteToken(token)) {
      const int b = std::stoi(token.substr(2), nullptr, 16);
      if (b == kEndByte) fail(line, "0xFF ends a string and cannot be part of one");
      s.bytes.push_back(b);
    } else {
      for (char c : token) {
        if (c < 0x21 || c > 0x7E) fail(line, "\"" + token + "\" holds a byte to write as 0xNN");
        // A backslash would end the generated comment's line early; the hex form is clear.
        if (c == '\\') fail(line, "write a backslash as 0x5C");
        s.bytes.push_back(static_cast<unsigned char>(c));
      }
    }
  }
  // A placeholder is '<', a value letter, a format letter, anything, '>'.
  for (std::size_t k = 0; k < s.bytes.size(); ++k) {
    if (s.bytes[k] != '<') continue;
    std::size_t close = k + 2;
    while (close < s.bytes.size() && s.bytes[close] != '>') ++close;
    if (close >= s.bytes.size()) fail(line, "a '<' is not closed by a '>' in this string");
    k = close;
  }
  return s;
}

// "MODELS | 8 HEADER VALUES | ACROSS x DOWN"
Group parseGroupRow(int line, const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1) {
    parts.push_back(text.substr(start, bar - start));
  }
  parts.push_back(text.substr(start));
  if (parts.size() != 3) fail(line, "a group row is MODELS | HEADER | ACROSS x DOWN");
  Group g;
  g.line = line;
  for (const std::string& w : words(parts[0]))
    g.models.push_back(number(line, w, 0, 9999, "model"));
  if (g.models.empty()) fail(line, "the row names no model");
  const std::vector<std::string> header = words(parts[1]);
  if (header.size() != 8) fail(line, "the raster header has eight values before the resolution");
  for (const std::string& w : header) g.header.push_back(number(line, w, 0, 255, "header value"));
  const std::vector<std::string> dpi = words(parts[2]);
  if (dpi.size() != 3 || dpi[1] != "x") fail(line, "the resolution is ACROSS x DOWN");
  for (const std::string& w : {dpi[0], dpi[2]}) {
    const int d = number(line, w, 1, 65535, "dots per inch");
    g.header.push_back(d & 0xFF);
    g.header.push_back(d >> 8);
  }
  return g;
}

std::vector<Group> readGroups(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail(0, "cannot be read");
  std::vector<Group> groups;
  int line = 0;
  for (std::string text; std::getline(in, text);) {
    ++line;
    const std::vector<std::string> w = words(text);
    if (w.empty() || w[0][0] == '#') continue;
    if (!std::isspace(static_cast<unsigned char>(text[0]))) {
      groups.push_back(parseGroupRow(line, text));
      continue;
    }
    if (groups.empty()) fail(line, "a command string comes before any group row");
    Group& g = groups.back();
    std::size_t role = 0;
    while (role < kRoleNames.size() && kRoleNames[role] != w[0]) ++role;
    if (role == kRoleNames.size()) fail(line, "\"" + w[0] + "\" is no command string's name");
    if (g.given[role]) fail(line, w[0] + " is given twice in this group");
    if (w.size() == 1) fail(line, w[0] + " is empty: leave it out instead");
    g.given[role] = true;
    g.strings[role] = parseString(line, {w.begin() + 1, w.end()});
  }
  return groups;
}

std::string byteList(const std::vector<int>& bytes) {
  std::string out;
  char buf[8];
  for (int b : bytes) {
    std::snprintf(buf, sizeof buf, "0x%02X, ", b);
    out += buf;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: gen_printer_table DATA_FILE OUT_FILE\n");
    return 2;
  }
  std::vector<Group> groups;
  std::map<int, std::size_t> groupOf;  // model index -> its group
  try {
    groups = readGroups(argv[1]);
    for (std::size_t i = 0; i < groups.size(); ++i) {
      for (int m : groups[i].models) {
        if (!groupOf.emplace(m, i).second) {
          fail(groups[i].line, "model " + std::to_string(m) + " is described twice");
        }
      }
    }
    // Every index from 0 to the highest: a gap would leave a model without its description.
    const int highest = groupOf.empty() ? -1 : groupOf.rbegin()->first;
    for (int m = 0; m <= highest; ++m) {
      if (!groupOf.count(m)) fail(0, "model " + std::to_string(m) + " is not described");
    }
  } catch (const DataError& e) {
    if (e.line > 0) {
      std::fprintf(stderr, "%s:%d: %s\n", argv[1], e.line, e.what.c_str());
    } else {
      std::fprintf(stderr, "%s: %s\n", argv[1], e.what.c_str());
    }
    return 1;
  }
  const int modelCount = static_cast<int>(groupOf.size());

  std::ostringstream out;
  out << "// Generated by tools/gen_printer_table.cpp from data/printer-descriptions.txt. Do not\n"
         "// edit: change the data file.\n\n"
         "#include \"print/printer_descriptions.h\"\n\n"
         "namespace print {\n\n"
      << "static_assert(kPrinterModelCount == " << modelCount
      << ", \"the data file describes every model of the printer list\");\n\n"
         "namespace {\n\n"
         "using CommandStrings = std::array<const uint8_t*, kCommandRoleCount>;\n\n"
         "constexpr uint8_t kEmpty[] = {0xFF};\n\n";

  // One array per distinct byte sequence, named in order of first use.
  std::map<std::vector<int>, std::string> arrayOf;
  for (const Group& g : groups) {
    for (const CommandString& s : g.strings) {
      if (s.bytes.empty() || arrayOf.count(s.bytes)) continue;
      const std::string name = "kString" + std::to_string(arrayOf.size() + 1);
      arrayOf.emplace(s.bytes, name);
      out << "// " << s.source << "\n"
          << "constexpr uint8_t " << name << "[] = {" << byteList(s.bytes) << "0xFF};\n";
    }
  }
  out << "\n";
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const Group& g = groups[i];
    out << "constexpr CommandStrings kGroup" << i << "Strings = {";
    for (std::size_t r = 0; r < g.strings.size(); ++r) {
      out << (r ? ", " : "")
          << (g.strings[r].bytes.empty() ? "kEmpty" : arrayOf[g.strings[r].bytes]);
    }
    std::string header = byteList(g.header);
    header.resize(header.size() - 2);
    out << "};\nconstexpr RasterHeader kGroup" << i << "Header{{" << header << "}};\n";
  }
  out << "\n}  // namespace\n\n"
         "const std::array<PrinterDescription, kPrinterModelCount + 1> printerDescriptions = {{\n";
  for (int m = 0; m < modelCount; ++m) {
    const std::size_t i = groupOf[m];
    out << "    {" << m + 1 << ", kGroup" << i << "Strings, kGroup" << i << "Header},  // model "
        << m << "\n";
  }
  out << "    {0, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}, {}},\n"
         "}};\n\n"
         "}  // namespace print\n";

  std::ofstream file(argv[2]);
  file << out.str();
  if (!file.flush()) {
    std::fprintf(stderr, "gen_printer_table: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
