// Keys read whole: an extended key arrives as a zero byte and then its scan code, and
// the scan codes are letters (Down is 80, "P"; Delete is 83, "S"). Screens that act on
// single letters read the pair as one code, so that an arrow never acts as a letter.
#pragma once

#include <initializer_list>
#include <vector>

// The next key: 0-255 for an ordinary key, extended_key(scan code) for an extended one.
int read_whole_key();

// The message window, closed by any key; its key read whole, so that the scan code of an
// extended key is not left for the screen underneath to take as a letter.
int message_box_whole(const char* text);

// The keys that one field or leaving action of a screen answers to.
class key_set {
public:
    key_set() = default;
    // Each character of the text is one ordinary key ("Aa": both cases of a letter).
    key_set(const char* ordinary_keys);
    // Codes as read_whole_key returns them.
    key_set(std::initializer_list<int> codes) : codes_(codes) {}

    bool has(int code) const;
    bool empty() const { return codes_.empty(); }
    const std::vector<int>& codes() const { return codes_; }

private:
    std::vector<int> codes_;
};
