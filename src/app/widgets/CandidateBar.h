// The candidate bar of typing by sound, in the letter panel's place: the
// Latin letters typed (or, with none, a line on what to type and on the
// dictionary), then the numbered candidates, the one shown in the line
// raised. A press on a candidate takes it.
#pragma once

#include "CandidateSearch.h"
#include "SoundComposer.h"
#include "WordListReader.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QString;
class QToolButton;
class QWidget;

namespace korvo {

// The widths that the candidate bar's items need to show their text whole,
// at each pixel size of the bar's face: what their size hints would be with
// the face at that size, computed from the face's metrics at the size, made
// once and kept, without setting the face on the widget and asking it. An
// item's text, measured at a size, is not measured again while the item
// shows the same text, as a widget keeps its size hint.
class CandidateBarWidths {
public:
    // The face is made no smaller than this.
    static constexpr int SmallestPixels = 11;

    // The face at its own pixel size, the largest.
    explicit CandidateBarWidths(const QFont &face);

    int largestPixels() const { return face_.pixelSize(); }
    int smallestPixels() const { return std::min(SmallestPixels, largestPixels()); }
    // The face at a pixel size from smallestPixels() to largestPixels().
    const QFont &font(int pixels) { return at(pixels).font; }
    // A tool button of text alone, as the bar's are, showing this text (in
    // the button's style and with its auto-raise).
    int button(const QToolButton &button, const QString &text, int pixels);
    // A label of plain text, with its margins.
    int label(const QLabel &label, const QString &text, int pixels);

private:
    struct Face {
        QFont font;
        QFontMetrics metrics;
        QFontMetricsF exact;   // in fractions of a pixel
        int space;             // the advance of a space, which a tool button adds on either side
    };
    // The text's width at each size, as measured for an item.
    struct Measured {
        const QWidget *item;
        QString text;
        std::vector<int> widths;   // from smallestPixels() up; -1 where not measured
    };
    Face &at(int pixels);
    int textWidth(const QWidget &item, const QString &text, int pixels);

    QFont face_;
    std::vector<std::optional<Face>> faces_;   // from smallestPixels() up
    std::vector<Measured> measured_;
};

class CandidateBar final : public QFrame {
    Q_OBJECT
public:
    // take is called with the index of the candidate pressed (0 the first).
    CandidateBar(QWidget *parent, const std::function<void(std::size_t index)> &take);

    void showComposition(const bysound::Composition &composition, const WordListReader &wordList);
    // How many candidates the bar shows, from the first: no more may be taken.
    std::size_t shownCount() const { return shown_; }

private:
    void arrange();

    QLabel *letters_;
    std::array<QToolButton *, bysound::MostCandidates> candidates_{};
    std::size_t offered_ = 0;   // the candidates given the text of one
    std::size_t shown_ = 0;     // the candidates placed in the rows
    CandidateBarWidths widths_;
    int pixels_;   // the pixel size of the face that the items are set in
};

}   // namespace korvo
