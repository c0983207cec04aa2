// The rules of one input context of the desktop's input method framework,
// without the framework: keys come in as X key symbols, and what the client
// is to show or write goes out through ClientView. The same line object and
// composer as the window's do the work, on a line that holds only what is
// not yet written to the client: the word composed by sound, or the key
// map's cluster still open.
#pragma once

#include "LineEditor.h"
#include "MemoryEditLine.h"
#include "SoundComposer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvo::ibus {

// What an engine does to its client. Text is UTF-8.
class ClientView {
public:
    virtual ~ClientView() = default;

    // Writes text at the client's cursor.
    virtual void commit(const std::string &text) = 0;
    // Removes that many characters before the client's cursor.
    virtual void deleteBeforeCursor(int characters) = 0;
    // The text not yet written, shown in place and underlined; empty hides it.
    virtual void showPreedit(const std::string &text) = 0;
    // The letters typed, beside the candidates; empty hides them.
    virtual void showAuxiliary(const std::string &text) = 0;
    // The candidates, numbered from 1, `chosen` highlighted; none hides them.
    virtual void showCandidates(const std::vector<std::string> &candidates, std::size_t chosen) = 0;
    // Up to `most` characters of the client's text right before its cursor,
    // when the client tells its text; nothing when it does not.
    virtual std::optional<std::string> textBeforeCursor(int most) = 0;
};

enum class Method { BySound, KeyMap };

class ContextEngine {
public:
    // The most characters before the cursor read from the client.
    static constexpr int MostContext = 8;

    ContextEngine(Method method, ClientView &client);
    ContextEngine(const ContextEngine &) = delete;
    ContextEngine &operator=(const ContextEngine &) = delete;
    ~ContextEngine() = default;

    Method method() const { return method_; }
    bool composing() const { return editor_.session().composing(); }
    const bysound::SoundComposer &composer() const { return composer_; }

    // A key press or release; true when the engine took it, false when the
    // client is to handle it as its own (after what was pending is written).
    bool processKey(std::uint32_t symbol, std::uint32_t modifiers);
    // A click on a candidate (0 the first) takes it.
    void takeCandidate(std::size_t index);
    // Writes what is pending to the client as shown: before a key that is
    // the client's own.
    void writePending();
    // The focus left the client, the client reset or another engine was
    // chosen: the client writes the preedit shown itself (it is shown so
    // that the client commits it then, and a commit of the engine's own
    // would land wherever the focus went). What was pending ends here as
    // written, a word as taken.
    void pendingWrittenByClient();
    // The words, their frequencies and the user's history arrived: a word
    // being composed is searched again with them.
    void setWords(std::shared_ptr<const bysound::Dictionary> words, std::shared_ptr<const bysound::LanguageModel> model,
                  std::shared_ptr<bysound::ChoiceHistory> history);
    // Called with each word taken here (TIS-620), after the history has it:
    // the other contexts of the process are to be told.
    void onWordTaken(std::function<void(std::string_view)> listener) { composer_.onTake(std::move(listener)); }
    // A word that another context took ranks ahead here too.
    void tookElsewhere(std::string_view thai) { composer_.tookElsewhere(thai); }
    // Forgets the words the user took, here and in the shared history.
    void forgetChoices() { composer_.forgetChoices(); }
    // Shows again what is pending (after the focus came back).
    void refresh();

private:
    bool processBySound(std::uint32_t symbol, std::uint32_t modifiers);
    bool processKeyMap(std::uint32_t symbol, std::uint32_t modifiers);
    // Writes what the line holds to the client and empties the line.
    void commitLine();
    void setLine(const std::string &bytes);

    Method method_;
    ClientView &client_;
    MemoryEditLine line_;
    bysound::SoundComposer composer_;
    LineEditor editor_;
};

// The bytes as the client is given them: UTF-8 of the printable ASCII and
// the defined Thai characters only; any other byte is left out.
std::string clientText(const std::string &bytes);

// Where the last cluster of `bytes` that a later mark may still change
// begins: at its consonant, when only marks and sara aa follow it;
// bytes.size() when none stays open (a space or a hyphen, which carry marks
// too, is written at once: a mark typed after one is rare, and a space kept
// in the preedit would puzzle more).
std::size_t openClusterStart(const std::string &bytes);

// The character a key types, when it types one: printable ASCII, Backspace,
// Tab, Enter (both) and Esc, keypad digits; 0 for any other key.
Byte characterOfKey(std::uint32_t symbol);

}   // namespace korvo::ibus
