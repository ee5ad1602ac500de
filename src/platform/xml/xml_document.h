#pragma once
// An XML document read for the child elements of its root: each one's name, byte offset in the
// text and attributes, in document order. A document is refused when it is not well-formed,
// holds a document type declaration (no entity of a document's own is ever expanded), has
// other than one root element, or names an attribute twice in one element (the underlying
// reader does not check that). Deep nesting is walked without recursion.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct XmlAttribute {
  std::string name;
  std::string value;
};

struct XmlElement {
  std::string name;
  std::ptrdiff_t offset = -1;  // of the element in the text; -1 when unknown
  std::vector<XmlAttribute> attributes;
};

class XmlDocument {
 public:
  enum class Fault { None, NotWellFormed, DocumentType, RootCount, DuplicateAttribute };

  // False when the text is refused: fault(), faultText() and faultOffset() say why.
  bool read(std::string_view text);

  Fault fault() const { return fault_; }
  // NotWellFormed: the reader's description; DuplicateAttribute: the attribute's name.
  const std::string& faultText() const { return faultText_; }
  // Where in the text (NotWellFormed, DocumentType); -1 when unknown.
  std::ptrdiff_t faultOffset() const { return faultOffset_; }

  const std::vector<XmlElement>& rootChildren() const { return rootChildren_; }

 private:
  Fault fault_ = Fault::None;
  std::string faultText_;
  std::ptrdiff_t faultOffset_ = -1;
  std::vector<XmlElement> rootChildren_;
};

}  // namespace platform
