// An edit line held in memory, for tests, benchmarks and the fuzzer.
#pragma once

#include "EditLine.h"

namespace korvo {

class MemoryEditLine final : public EditLine {
public:
    // The caret at the end of the text when caret is negative.
    explicit MemoryEditLine(std::string text = {}, int caret = -1, int selLength = 0, int maxLength = Unlimited);

    int selStart() const override { return start_; }
    void setSelStart(int position) override;
    void setSelLength(int length) override;
    std::string selText() const override { return {text_.data() + start_, std::size_t(length_)}; }
    bool replaceSelection(std::string_view bytes) override;
    void deleteSelection() override;
    const std::string &text() const override { return text_; }
    int maxLength() const override { return maxLength_; }

    int selLength() const { return length_; }

private:
    int clamp(int position) const;

    std::string text_;
    int start_ = 0;
    int length_ = 0;
    int maxLength_ = Unlimited;
};

}   // namespace korvo
