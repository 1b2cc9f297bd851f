/*
 * Reads the letter and word lists from text assets, one entry to a line, and checks each line
 * before keeping it. The Load functions read a whole file and pass the text and its path to a
 * parser, which takes its lines from ForEachLine. A bad line is reported with its number and costs
 * only itself; a file that cannot be opened gives an empty list.
 */
#include "words/word_lists.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "content/asset_paths.h"
#include "platform/log.h"

namespace sprout {

namespace {

bool IsLowerWord(std::string_view w) {
  // The test for empty is needed because all_of is true for an empty range.
  return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Calls `take(lineNumber, fields)` for every line that is not blank or a comment; the fields
// are split at spaces.
template <class F>
void ForEachLine(std::string_view text, F take) {
  int number = 0;
  std::size_t at = 0;
  // With <= the piece after a final newline is visited too: for "a\n" the starts are 0 and 2, the
  // second line is blank and skipped, and 3 ends the loop.
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // Counted before blank lines and comments are skipped, so that warnings give the line's real
    // place in the file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string> fields;
    std::istringstream in{std::string(line)};
    for (std::string f; in >> f;) fields.push_back(f);
    // A field read by >> has at least one character, so fields[0][0] exists. Only a # at the start
    // of the first field makes a comment.
    if (fields.empty() || fields[0][0] == '#') continue;
    take(number, fields);
  }
}

void Complain(std::string_view source, int line, std::string_view what) {
  Log::Warning("words: " + std::string(source) + ":" + std::to_string(line) + ": " +
               std::string(what) + "; the line is left out");
}

std::string Read(const std::string& path) {
  // Binary mode leaves the line ends as they are in the file; ForEachLine takes off a carriage
  // return itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("words: cannot read " + path);
    return {};
  }
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::vector<LetterLine> ParseLetterLines(std::string_view text, std::string_view source) {
  std::vector<LetterLine> out;
  ForEachLine(text, [&](int n, const std::vector<std::string>& f) {
    // The count is tested first, since the tests after it read f[0] and f[2]. Returning from the
    // lambda drops this line alone.
    if (f.size() < 3 || f[0].size() != 1 || !IsLowerWord(f[0]))
      return Complain(source, n, "expected a lower-case letter, a picture and a word");
    std::string word = f[2];
    // Joins the remaining fields with single spaces, so "i icon ice cream" gives the word "ice
    // cream".
    for (std::size_t i = 3; i < f.size(); ++i) word += " " + f[i];
    if (word[0] != f[0][0]) return Complain(source, n, "the word does not begin with the letter");
    const auto same = [&](const LetterLine& l) { return l.letter == f[0][0]; };
    // The first line for a letter wins and later ones are reported.
    if (std::any_of(out.begin(), out.end(), same))
      return Complain(source, n, "a second line for the letter");
    out.push_back({f[0][0], f[1], word});
  });
  return out;
}

std::vector<WordLine> ParseWordLines(std::string_view text, WordLength length,
                                     std::string_view source) {
  std::vector<WordLine> out;
  ForEachLine(text, [&](int n, const std::vector<std::string>& f) {
    if (f.size() != 2 || !IsLowerWord(f[0]))
      return Complain(source, n, "expected a lower-case word and a picture");
    // Both limits are allowed lengths: for a list of 3 to 5 letters, "at" and "planet" are refused
    // while "cat" and "apple" pass.
    if (f[0].size() < length.min || f[0].size() > length.max)
      return Complain(source, n,
                      "'" + f[0] + "' has " + std::to_string(f[0].size()) +
                          " letters, outside this list's " + std::to_string(length.min) + " to " +
                          std::to_string(length.max));
    const auto same = [&](const WordLine& w) { return w.word == f[0]; };
    if (std::any_of(out.begin(), out.end(), same))
      return Complain(source, n, "'" + f[0] + "' again");
    out.push_back({f[0], f[1]});
  });
  return out;
}

std::vector<LetterLine> LoadLetterLines() {
  const std::string path = AssetPath("words/letters.txt");
  return ParseLetterLines(Read(path), path);
}

std::vector<WordLine> LoadWordLines(int list) {
  // Every value but 2 means the first list. The length limits below are chosen by the same test
  // and must stay in step with the path, or good words would be refused.
  const std::string path = AssetPath(list == 2 ? "words/words2.txt" : "words/words1.txt");
  return ParseWordLines(Read(path), list == 2 ? kWords2Length : kWords1Length, path);
}

}  // namespace sprout
