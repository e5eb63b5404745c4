// A strict reader of the XML the map writes, so that tests read the SVG back as a browser
// would: well-formed or an error naming where it fails.
#pragma once

#include <map>
#include <string>
#include <vector>

struct xml_element {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<xml_element> children;
    std::string text;  // the character data directly inside, entities decoded

    // This element and every element inside it, in document order.
    std::vector<const xml_element*> all() const;
    // True when the class attribute holds the word.
    bool has_class(const std::string& word) const;
};

// Reads a whole document (an XML declaration, comments, one root element); false with the
// reason and its byte offset when it is not well-formed UTF-8 XML.
bool read_xml(const std::string& text, xml_element* root, std::string* error);
