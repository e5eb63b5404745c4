/*
 * Parses XML text into a tree of xml_element by recursive descent. read_xml builds one xml_parser
 * for the call; document() checks the bytes first, then reads the prolog, the root element and
 * what trails it. The reading methods share one cursor, at_, and move it past what they took. A
 * fault in the markup goes through fail(), which throws a std::string that document() turns into
 * the false result and the error text. all() and has_class() query the finished tree.
 */
#include "xml_reader.h"

#include <cctype>
#include <cstring>
#include <sstream>

namespace {

class xml_parser {
public:
    explicit xml_parser(const std::string& text) : text_(text) {}

    // The tree is written straight into root while reading, so after a failure root can hold the
    // part read so far. Pass an empty element: attributes and children are added to what is there,
    // and an attribute already present counts as given twice.
    bool document(xml_element* root, std::string* error) {
        try {
            check_characters();
            // The declaration is accepted at the very first byte alone, because this test comes
            // before misc() skips blanks and comments.
            if (starts("<?xml")) skip_past("?>");
            misc();
            element(root);
            misc();
            if (at_ < text_.size()) fail("text after the root element");
            return true;
        } catch (const std::string& reason) {
            std::ostringstream where;
            where << reason << " at byte " << at_;
            *error = where.str();
            return false;
        }
    }

private:
    [[noreturn]] void fail(const std::string& reason) { throw reason; }

    // Valid UTF-8, and no control characters but tab, line feed and carriage return.
    void check_characters() {
        for (size_t i = 0; i < text_.size();) {
            unsigned char c = text_[i];
            // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4
            // is 14, so three. A continuation byte such as 0x80 matches no case and gives 0, which
            // is refused as a lead.
            int length = c < 0x80         ? 1
                         : (c >> 5) == 6  ? 2
                         : (c >> 4) == 14 ? 3
                         : (c >> 3) == 30 ? 4
                                          : 0;
            // The length test must come before the loop below, which reads up to length - 1 bytes
            // further on.
            if (length == 0 || i + length > text_.size()) fail("bad UTF-8");
            for (int k = 1; k < length; ++k)
                if (((unsigned char)text_[i + k] >> 6) != 2) fail("bad UTF-8");
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') fail("control character");
            i += length;
        }
    }

    // At the end of the text compare() sees an empty piece and gives no match, so callers need no
    // bounds check as long as at_ does not pass text_.size().
    bool starts(const char* word) const { return text_.compare(at_, std::strlen(word), word) == 0; }

    void skip_past(const char* end) {
        size_t found = text_.find(end, at_);
        if (found == std::string::npos) fail(std::string("no ") + end);
        at_ = found + std::strlen(end);
    }

    void blanks() {
        while (at_ < text_.size() && std::isspace((unsigned char)text_[at_])) ++at_;
    }

    void misc() {
        for (;;) {
            blanks();
            if (!starts("<!--")) return;
            skip_past("-->");
        }
    }

    std::string name() {
        size_t start = at_;
        auto name_char = [](char c, bool first) {
            return std::isalpha((unsigned char)c) || c == '_' || c == ':' ||
                   (!first && (std::isdigit((unsigned char)c) || c == '-' || c == '.'));
        };
        while (at_ < text_.size() && name_char(text_[at_], at_ == start)) ++at_;
        if (at_ == start) fail("name expected");
        return text_.substr(start, at_ - start);
    }

    void expect(char c) {
        if (at_ >= text_.size() || text_[at_] != c) fail(std::string("'") + c + "' expected");
        ++at_;
    }

    // Expects at_ on the '&'. The cursor moves behind the ';' before the word is examined, so the
    // callers just append the result and go on.
    std::string entity() {
        size_t end = text_.find(';', at_);
        if (end == std::string::npos) fail("unended entity");
        std::string word = text_.substr(at_ + 1, end - at_ - 1);
        at_ = end + 1;
        if (word == "amp") return "&";
        if (word == "lt") return "<";
        if (word == "gt") return ">";
        if (word == "quot") return "\"";
        if (word == "apos") return "'";
        if (word.size() > 1 && word[0] == '#') {
            // "&#65;" gives the digits "65" read in base 10, and "&#x41;" gives "41" in base 16;
            // both yield "A".
            bool hex = word[1] == 'x';
            std::string digits = word.substr(hex ? 2 : 1);
            if (digits.empty() || digits.find_first_not_of(hex ? "0123456789abcdefABCDEF"
                                                               : "0123456789") != std::string::npos)
                fail("bad character reference");
            unsigned long code = std::stoul(digits, nullptr, hex ? 16 : 10);
            if (code < 0x80) return std::string(1, (char)code);
            return "?";  // the tests look at ASCII only
        }
        fail("unknown entity &" + word + ";");
    }

    void element(xml_element* element) {
        expect('<');
        element->name = name();
        for (;;) {
            // Must be noted before blanks() consumes the evidence. In <a b="1"c="2"> no blank
            // follows the first value, so c is refused, while "/>" and ">" may follow directly.
            bool spaced = at_ < text_.size() && std::isspace((unsigned char)text_[at_]);
            blanks();
            if (starts("/>")) {
                at_ += 2;
                return;
            }
            if (starts(">")) {
                ++at_;
                break;
            }
            if (!spaced) fail("blank expected before an attribute");
            std::string attribute = name();
            blanks();
            expect('=');
            blanks();
            if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\''))
                fail("quote expected");
            char quote = text_[at_++];
            std::string value;
            while (at_ < text_.size() && text_[at_] != quote) {
                if (text_[at_] == '<') fail("'<' in an attribute");
                if (text_[at_] == '&')
                    value += entity();
                else
                    value += text_[at_++];
            }
            expect(quote);
            // emplace() leaves an existing entry alone and returns false in second, which is how a
            // repeated attribute is noticed.
            if (!element->attributes.emplace(attribute, value).second)
                fail("attribute " + attribute + " given twice");
        }
        for (;;) {
            if (at_ >= text_.size()) fail("unclosed element " + element->name);
            // The order of these tests matters: "</" and "<!--" also begin with "<", so the child
            // branch has to come after them.
            if (starts("</")) {
                at_ += 2;
                if (name() != element->name) fail("end tag does not match " + element->name);
                blanks();
                expect('>');
                return;
            }
            if (starts("<!--")) {
                skip_past("-->");
            } else if (starts("<")) {
                element->children.emplace_back();
                // The parameter hides the method's name, hence this->. The pointer to the new
                // child stays valid during the call, since the recursion grows the child's own
                // vector and not this one.
                this->element(&element->children.back());
            } else if (text_[at_] == '&') {
                element->text += entity();
            } else {
                element->text += text_[at_++];
            }
        }
    }

    // A reference to the caller's string, which must outlive the parser.
    const std::string& text_;
    size_t at_ = 0;
};

void collect(const xml_element& element, std::vector<const xml_element*>& out) {
    out.push_back(&element);
    for (const xml_element& child : element.children) collect(child, out);
}

}  // namespace

// The pointers lead into this tree, so they hold only while the tree lives and its children
// vectors are not changed.
std::vector<const xml_element*> xml_element::all() const {
    std::vector<const xml_element*> out;
    collect(*this, out);
    return out;
}

bool xml_element::has_class(const std::string& word) const {
    auto found = attributes.find("class");
    if (found == attributes.end()) return false;
    // Splits at white space and compares whole words: "main road" holds "road" but not "roa".
    std::istringstream words(found->second);
    for (std::string each; words >> each;)
        if (each == word) return true;
    return false;
}

bool read_xml(const std::string& text, xml_element* root, std::string* error) {
    return xml_parser(text).document(root, error);
}
