#pragma once
// Fixed-width text as the runtime stores it: a value never holds more than its width in
// characters (UTF-8 code points), assignment cuts what does not fit, and comparisons treat the
// shorter text as padded with blanks (trailing blanks never matter).

#include <compare>
#include <string>
#include <string_view>

namespace corlane {

class FixedText {
public:
    explicit FixedText(int width) : width_(width) {}
    FixedText(const FixedText&) = default;
    // Assigning another field copies its text cut to this field's width (the width stays). A
    // text from a field no wider than this one is already cut and has no trailing blanks, so
    // cutting it again would keep it whole: it is taken as it stands (a string copies itself
    // safely).
    FixedText& operator=(const FixedText& other)
    {
        if (other.width_ <= width_) {
            text_ = other.text_;
            return *this;
        }
        return assignCut(other);
    }
    FixedText& operator=(std::string_view text);
    FixedText& operator=(const char* text) { return *this = std::string_view(text); }
    FixedText& operator=(const std::string& text) { return *this = std::string_view(text); }

    int width() const { return width_; }
    // The text without trailing blanks (CLIP).
    std::string_view clip() const { return text_; }
    // The text padded with blanks to the full width.
    std::string padded() const;
    std::string str() const { return text_; }
    operator std::string_view() const { return text_; } // NOLINT(google-explicit-constructor)
    bool empty() const { return text_.empty(); } // blank

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.text_ == b.text_; }
    friend bool operator==(const FixedText& a, std::string_view b);
    friend std::strong_ordering operator<=>(const FixedText& a, const FixedText& b);
    friend std::strong_ordering operator<=>(const FixedText& a, std::string_view b);

private:
    FixedText& assignCut(const FixedText& other);

    std::string text_; // cut to width_ characters, trailing blanks removed
    int width_;
};

// STRING(N) of the dictionary and of the globals.
template <int N>
class String : public FixedText {
public:
    static_assert(N > 0, "a text field holds at least one character");
    static constexpr int Width = N;
    String() : FixedText(N) {}
    // A copy of any other field, cut to N characters.
    String(const FixedText& other) : FixedText(N) { FixedText::operator=(other); } // NOLINT
    String(std::string_view text) : FixedText(N) { FixedText::operator=(text); } // NOLINT
    String(const char* text) : String(std::string_view(text)) {} // NOLINT
    String(const String&) = default;
    String& operator=(const String&) = default;
    using FixedText::operator=;
};

} // namespace corlane
