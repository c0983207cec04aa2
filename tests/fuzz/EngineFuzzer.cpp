// Drives the engine with any sequence of keys, caret moves, selections, mode
// switches and pastes on the in-memory line, and checks after every key that
// the pipeline kept its promises.
#include "InputSession.h"
#include "MemoryEditLine.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace korvo;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

bool isMark(char c) { return CombiningMarks.contains(Byte(c)); }

// A composition rewrites one cluster: what changed, and the base before it,
// is one base followed by marks only, and the line grew by one at most.
void checkOnlyOneClusterChanged(const std::string &before, const std::string &after)
{
    check(after.size() <= before.size() + 1);
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix
           && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    if (prefix + suffix == before.size() && before.size() == after.size())
        return;   // nothing changed
    std::size_t base = prefix;
    while (base > 0 && isMark(before[base - 1]))
        --base;
    check(base > 0 && ClusterBases.contains(Byte(before[base - 1])));
    for (std::size_t i = base; i < before.size() - suffix; ++i)
        check(isMark(before[i]));
    for (std::size_t i = base; i < after.size() - suffix; ++i)
        check(isMark(after[i]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int maxLength = data[0] < 128 ? MemoryEditLine::Unlimited : 8 + (data[0] - 128);
    MemoryEditLine line({}, 0, 0, maxLength);
    InputSession session;

    std::size_t i = 1;
    auto next = [&]() -> Byte { return i < size ? data[i++] : 0; };
    while (i < size) {
        const Byte op = next();
        const int length = int(line.text().size());
        switch (op % 8) {
        case 4:
            line.setSelStart(next() % (length + 1));
            break;
        case 5:
            line.setSelStart(next() % (length + 1));
            line.setSelLength(next() % 8);
            break;
        case 6: {
            const Byte m = next();
            if (bool(m & 1) != session.keyboardOn())
                session.toggleThaiInput();
            if (m & 2)
                session.choosePhonetic();
            else if (m & 4)
                session.chooseKeyMap();
            break;
        }
        case 7: {
            // A paste goes in as it is, never through the pipeline.
            std::string pasted;
            for (int n = next() % 6; n > 0; --n)
                pasted += char(next());
            line.replaceSelection(pasted);
            break;
        }
        default: {
            const Byte key = next();
            const std::string before = line.text();
            const InputMode mode = session.mode();
            session.type(line, key);
            const std::string after = line.text();

            check(session.phonetic().wellFormed());
            check(std::count(after.begin(), after.end(), char(EmptySlot))
                  <= std::count(before.begin(), before.end(), char(EmptySlot)));
            check(after.size() <= before.size() + 5);
            check(maxLength == MemoryEditLine::Unlimited || after.size() <= std::size_t(maxLength)
                  || after.size() <= before.size());
            const Byte translated = mode.keyboardOn && !mode.phonetic ? keyMapStep(key) : key;
            if (!mode.phonetic && CombiningMarks.contains(translated))
                checkOnlyOneClusterChanged(before, after);
            check(line.selStart() >= 0 && line.selStart() + line.selLength() <= int(after.size()));
            break;
        }
        }
    }
    return 0;
}
