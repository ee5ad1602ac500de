/*
 * Lays text out in two passes over the same string: the first counts the lines to find the top of
 * the block, the second breaks them again and draws each one aligned on its own. The break logic
 * is written out in both loops and must stay identical, or the block is placed for the wrong
 * number of lines. Tags are removed beforehand, so they take up no width.
 */
#include "platform/render/internal/text_painter.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// On a match `end` is one past the closing '>': for "<b>Hi" at 0 it is 3. An unknown tag, or one
// never closed, is no tag and its '<' is drawn as text.
bool isTag(std::string_view s, size_t at, size_t& end) {
  static constexpr std::string_view kTags[] = {"b>", "/b>", "i>", "/i>", "color=", "/color>", "size=", "/size>"};
  if (s[at] != '<') return false;
  std::string_view rest = s.substr(at + 1);
  for (std::string_view t : kTags)
    if (rest.substr(0, t.size()) == t) {
      size_t close = s.find('>', at);
      if (close == std::string_view::npos) return false;
      end = close + 1;
      return true;
    }
  return false;
}

}  // namespace

// Breaks only at newlines, and counts tags as visible text, unlike draw().
ImVec2 TextPainter::measure(ImFont* font, float size, std::string_view text) const {
  return font->CalcTextSizeA(size, 1e9f, 0, text.data(), text.data() + text.size());
}

void TextPainter::draw(ImDrawList& list, ImFont* font, float size, ImVec2 min, ImVec2 max, std::string_view text,
                       TextAnchor alignment, ImU32 color, bool wrap, bool richText) {
  if (text.empty() || size <= 0) return;
  if (richText && text.find('<') != std::string_view::npos) {
    plain_.clear();
    for (size_t i = 0; i < text.size();) {
      size_t end = 0;
      if (isTag(text, i, end)) {
        i = end;
      } else {
        plain_.push_back(text[i++]);
      }
    }
    // From here `text` views plain_, which must stay unchanged until drawing ends.
    text = plain_;
  }
  const float width = std::max(1.0f, max.x - min.x);
  const char* begin = text.data();
  const char* end = begin + text.size();

  // First pass: count the lines to place the block vertically.
  int lines = 0;
  for (const char* s = begin; s < end;) {
    const char* lineEnd = static_cast<const char*>(memchr(s, '\n', static_cast<size_t>(end - s)));
    if (!lineEnd) lineEnd = end;
    const char* w = wrap ? font->CalcWordWrapPositionA(size / font->FontSize, s, lineEnd, width) : lineEnd;
    // Also moves past an empty line, which still counts: "a\n\nb" gives 3.
    if (w == s) w = s + 1;  // a word wider than the line
    ++lines;
    s = w < lineEnd ? w : lineEnd + 1;
    while (wrap && s < lineEnd && *s == ' ') ++s;
  }
  const float lineHeight = size * 1.15f;
  const float blockHeight = lines * lineHeight;
  // Anchors are numbered row by row: 5 is row 1, column 2, the middle right.
  int row = static_cast<int>(alignment) / 3, column = static_cast<int>(alignment) % 3;
  float y = row == 0 ? min.y : row == 1 ? (min.y + max.y - blockHeight) * 0.5f : max.y - blockHeight;

  for (const char* s = begin; s < end;) {
    const char* lineEnd = static_cast<const char*>(memchr(s, '\n', static_cast<size_t>(end - s)));
    if (!lineEnd) lineEnd = end;
    const char* w = wrap ? font->CalcWordWrapPositionA(size / font->FontSize, s, lineEnd, width) : lineEnd;
    if (w == s) w = s + 1;
    // The guard above can put w past the line's end, so it is capped here.
    const char* drawEnd = w < lineEnd ? w : lineEnd;
    while (drawEnd > s && drawEnd[-1] == ' ') --drawEnd;
    float lineWidth = font->CalcTextSizeA(size, 1e9f, 0, s, drawEnd).x;
    float x = column == 0 ? min.x : column == 1 ? (min.x + max.x - lineWidth) * 0.5f : max.x - lineWidth;
    list.AddText(font, size, ImVec2(x, y), color, s, drawEnd);
    y += lineHeight;
    s = w < lineEnd ? w : lineEnd + 1;
    while (wrap && s < lineEnd && *s == ' ') ++s;
  }
}

}  // namespace platform
