/*
 * Parses XML text into a flat list of the root's child elements with their attributes, or records
 * why the text was refused. Checks run from well-formedness through document type and root count
 * to repeated attributes, and the list is filled only after all have passed, so a refused text
 * leaves it empty.
 */
#include "platform/xml/xml_document.h"

#include <algorithm>
#include <optional>

#include <pugixml.hpp>

namespace platform {

namespace {

// The first attribute name that appears twice in one element, walking the tree without recursion.
std::optional<std::string> duplicateAttribute(const pugi::xml_document& doc) {
  std::vector<std::string_view> names;
  pugi::xml_node n = doc.first_child();
  while (n) {
    if (n.type() == pugi::node_element && n.first_attribute() && n.first_attribute().next_attribute()) {
      names.clear();
      for (auto a : n.attributes()) names.emplace_back(a.name());
      // Sorting puts equal names side by side: id, x, id becomes id, id, x, and the neighbours
      // match.
      std::sort(names.begin(), names.end());
      auto d = std::adjacent_find(names.begin(), names.end());
      if (d != names.end()) return std::string(*d);
    }
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n && !n.next_sibling()) n = n.parent();
    // The climb stops at an ancestor with a following sibling; past the document itself the node
    // is null and the walk ends.
    if (n) n = n.next_sibling();
  }
  return std::nullopt;
}

}  // namespace

bool XmlDocument::read(std::string_view text) {
  // Clears the previous result, so one object can read several texts in turn.
  fault_ = Fault::None;
  faultText_.clear();
  faultOffset_ = -1;
  rootChildren_.clear();
  auto refuse = [this](Fault fault, std::string what, std::ptrdiff_t offset) {
    fault_ = fault;
    faultText_ = std::move(what);
    faultOffset_ = offset;
    return false;
  };

  pugi::xml_document doc;
  // Document type declarations are parsed only to be refused.
  auto result =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
  if (!result) return refuse(Fault::NotWellFormed, result.description(), result.offset);
  int roots = 0;
  for (auto n : doc.children()) {
    if (n.type() == pugi::node_doctype) return refuse(Fault::DocumentType, {}, n.offset_debug());
    if (n.type() == pugi::node_element) ++roots;
  }
  if (roots != 1) return refuse(Fault::RootCount, {}, -1);
  // The parser itself accepts repeated attributes, so they are looked for separately; -1 means no
  // position is known.
  if (auto dup = duplicateAttribute(doc)) return refuse(Fault::DuplicateAttribute, *dup, -1);

  for (auto node : doc.document_element().children()) {
    // Text directly under the root is skipped, and deeper elements are not collected.
    if (node.type() != pugi::node_element) continue;
    XmlElement& e = rootChildren_.emplace_back();
    e.name = node.name();
    e.offset = node.offset_debug();
    for (auto a : node.attributes()) e.attributes.push_back({a.name(), a.value()});
  }
  return true;
}

}  // namespace platform
