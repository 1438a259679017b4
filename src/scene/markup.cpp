/*
 * Cuts a piece of SVG into the elements at one depth, noting their ids and references on the way.
 * Scanner goes from one '<' to the next and keeps the names of the open tags on a stack, whose
 * height tells when a wanted element begins and ends. The first fault throws a SceneError with the
 * current line. The texts in the result are views into the markup, so the markup must outlive
 * them.
 */
#include "scene/markup.h"

#include <algorithm>
#include <cctype>

#include "clip/definition.h"

namespace lockmere {
namespace {

/// Walks through SVG tag by tag. It understands no more than is needed to cut a sheet into props
/// and to say where a slip of the pen is; librsvg does the real reading.
class Scanner {
 public:
  Scanner(std::string_view markup, int depth, const std::string& name)
      : markup_(markup), wantedDepth_(static_cast<std::size_t>(depth)), name_(name) {}

  std::vector<Element> scan() {
    while (skipTo("<")) {
      if (accept("<!--")) {
        if (!skipTo("--") || !accept("-->")) fail("a comment must end at its first '--'");
      } else if (accept("<?")) {
        skipTo(">");
      } else if (accept("</")) {
        closingTag();
      } else {
        openingTag();
      }
    }
    if (!open_.empty()) fail("<" + std::string(open_.back()) + "> is never closed");
    return std::move(elements_);
  }

 private:
  void openingTag() {
    // The stack does not hold this tag yet. With a depth of 2, a g inside svg and defs finds two
    // open tags and begins an element.
    if (open_.size() == wantedDepth_) {
      elementStart_ = position_;
      elements_.push_back({.line = line_});
    }
    accept("<");
    open_.push_back(word());
    std::vector<std::string_view> seen;
    for (skipSpace(); !accept(">"); skipSpace()) {
      if (accept("/>")) return closeElement();
      const std::string_view attribute = word();
      if (std::ranges::count(seen, attribute) > 0) fail(std::string(attribute) + " is given twice");
      seen.push_back(attribute);
      note(attribute, quotedValue());
    }
  }

  void closingTag() {
    const std::string_view tag = word();
    skipSpace();
    if (open_.empty() || open_.back() != tag || !accept(">")) {
      fail("</" + std::string(tag) + "> closes nothing");
    }
    closeElement();
  }

  void closeElement() {
    open_.pop_back();
    if (open_.size() == wantedDepth_) {
      elements_.back().text = markup_.substr(elementStart_, position_ - elementStart_);
    }
  }

  void note(std::string_view attribute, std::string_view value) {
    if (open_.size() <= wantedDepth_) return;
    Element& element = elements_.back();
    if (attribute == "id") {
      element.innerIds.emplace_back(value);
      // One above the wanted depth means that this is the element's own tag and not a
      // descendant's.
      if (open_.size() == wantedDepth_ + 1) element.id = value;
    } else if (attribute == "href" && value.starts_with('#')) {
      element.references.emplace_back(value.substr(1));
    } else if (value.starts_with("url(#")) {
      // The prefix has 5 characters: in url(#sky) the bracket is at 8, which leaves 3 for sky.
      element.references.emplace_back(value.substr(5, value.find(')') - 5));
    }
  }

  std::string_view quotedValue() {
    if (!accept("=\"")) fail("expected =\"value\"");
    const std::size_t start = position_;
    if (!skipTo("\"")) fail("a quotation mark is missing");
    const std::string_view value = markup_.substr(start, position_++ - start);
    // Without its closing mark a value runs on to the next one, often past a tag. XML allows no
    // raw '<' in an attribute, so finding one gives this away.
    if (value.find('<') != std::string_view::npos) fail("a quotation mark is missing");
    return value;
  }

  std::string_view word() {
    const std::size_t start = position_;
    while (std::isalnum(peek()) != 0 || peek() == '-' || peek() == ':') ++position_;
    if (position_ == start) fail("expected a name");
    return markup_.substr(start, position_ - start);
  }

  void skipSpace() {
    for (; std::isspace(peek()) != 0; ++position_) line_ += peek() == '\n' ? 1 : 0;
  }

  bool skipTo(std::string_view text) {
    const std::size_t found = markup_.find(text, position_);
    if (found == std::string_view::npos) return false;
    line_ +=
        static_cast<int>(std::ranges::count(markup_.substr(position_, found - position_), '\n'));
    // Stops at the text, not behind it, so that accept can take it.
    position_ = found;
    return true;
  }

  bool accept(std::string_view text) {
    // line_ is not updated here, so the text must not contain a line break.
    if (!markup_.substr(position_).starts_with(text)) return false;
    position_ += text.size();
    return true;
  }

  unsigned char peek() const {
    // The end reads as a zero character, which stops the loops in word and skipSpace. The cast
    // matters because isalnum and isspace are undefined for negative chars.
    return static_cast<unsigned char>(position_ < markup_.size() ? markup_[position_] : '\0');
  }

  [[noreturn]] void fail(const std::string& fault) const {
    throw SceneError(name_ + ':' + std::to_string(line_) + ": " + fault);
  }

  std::string_view markup_;
  std::size_t wantedDepth_;
  const std::string& name_;
  std::size_t position_ = 0;
  int line_ = 1;
  std::size_t elementStart_ = 0;
  std::vector<std::string_view> open_;
  std::vector<Element> elements_;
};

}  // namespace

std::vector<Element> elementsOf(std::string_view markup, int depth, const std::string& name) {
  return Scanner(markup, depth, name).scan();
}

}  // namespace lockmere
