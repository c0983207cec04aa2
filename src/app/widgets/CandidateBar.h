// The candidate bar of typing by sound, in the letter panel's place: the
// Latin letters typed (or, with none, a line on what to type and on the
// dictionary), then the numbered candidates, the one shown in the line
// raised. A press on a candidate takes it.
#pragma once

#include "CandidateSearch.h"
#include "SoundComposer.h"
#include "WordListReader.h"

#include <QFrame>

#include <array>
#include <cstddef>
#include <functional>

class QLabel;
class QToolButton;

namespace korvo {

class CandidateBar final : public QFrame {
    Q_OBJECT
public:
    // take is called with the index of the candidate pressed (0 the first).
    CandidateBar(QWidget *parent, const std::function<void(std::size_t index)> &take);

    void showComposition(const bysound::Composition &composition, const WordListReader &wordList);

private:
    void arrange();

    QLabel *letters_;
    std::array<QToolButton *, bysound::MostCandidates> candidates_{};
};

}   // namespace korvo
