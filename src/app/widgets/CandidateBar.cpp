#include "CandidateBar.h"

#include "CandidateBarLayout.h"
#include "CandidateStrip.h"
#include "Fonts.h"
#include "KeyboardGeometry.h"
#include "QtTis620.h"

#include <QCursor>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvo {
namespace {

constexpr int RowHeight = (LetterPanelHeight - 2 * CandidateBarMargin) / CandidateBarRows;

// Where the word list stands, in one line: in full with nothing composed,
// short beside the letters typed.
QString statusOf(const WordListReader &wordList, bool composing)
{
    switch (wordList.state()) {
    case WordListReader::State::NotRead:
    case WordListReader::State::Reading:
        return CandidateBar::tr("Reading the dictionary\u2026 spelt by syllables meanwhile");
    case WordListReader::State::Missing:
        if (composing)
            return CandidateBar::tr("No word list: spelt by syllables only");
        {
            QString problem = QString::fromStdString(wordList.problem());
            if (!problem.isEmpty())
                problem[0] = problem[0].toUpper();
            return CandidateBar::tr("%1: spelt by syllables only").arg(problem);
        }
    case WordListReader::State::Read:
        break;
    }
    // What became of a file of chosen words that could not be read, until
    // the first word is composed.
    if (!composing && !wordList.historyNotice().empty())
        return QString::fromStdString(wordList.historyNotice());
    return {};
}

}   // namespace

CandidateBarWidths::CandidateBarWidths(const QFont &face)
    : face_(face), faces_(std::size_t(largestPixels() - smallestPixels() + 1))
{}

CandidateBarWidths::Face &CandidateBarWidths::at(int pixels)
{
    pixels = std::clamp(pixels, smallestPixels(), largestPixels());
    std::optional<Face> &face = faces_[std::size_t(pixels - smallestPixels())];
    if (!face) {
        QFont font = face_;
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        face.emplace(Face{font, metrics, QFontMetricsF(font), metrics.horizontalAdvance(QLatin1Char(' '))});
    }
    return *face;
}

// The width that Qt gives a line of text laid out in a box: its advance,
// spaces at its end included, widened by what its last glyph reaches past
// its own advance (a negative right bearing) so that the glyph is not cut,
// to the next whole pixel. The last glyph is that of the last character
// that is not a mark set over or under another, as a mark is shaped into
// the cluster of the character before it; after a space there is none.
// Measured as an advance, it costs the shaping alone, not the line
// breaking that laying it out in a box adds (for Thai, a walk of a
// dictionary of words). What an item's text measured is kept until the
// item's text changes.
int CandidateBarWidths::textWidth(const QWidget &item, const QString &text, int pixels)
{
    pixels = std::clamp(pixels, smallestPixels(), largestPixels());
    auto measured
        = std::find_if(measured_.begin(), measured_.end(), [&item](const Measured &m) { return m.item == &item; });
    if (measured == measured_.end())
        measured = measured_.insert(measured_.end(), Measured{&item, text, {}});
    if (measured->widths.empty() || measured->text != text) {
        measured->text = text;
        measured->widths.assign(faces_.size(), -1);
    }
    int &width = measured->widths[std::size_t(pixels - smallestPixels())];
    if (width < 0) {
        const QFontMetricsF &exact = at(pixels).exact;
        qreal advance = exact.horizontalAdvance(text);
        qsizetype last = text.size();
        while (last > 0 && text.at(last - 1).isMark())
            --last;
        if (last > 0 && !text.at(last - 1).isSpace())
            advance += std::max(0.0, -exact.rightBearing(text.at(last - 1)));
        width = int(std::ceil(advance));
    }
    return width;
}

// As QToolButton's size hint for a button of text alone: the text's width
// with a space's advance either side, then what the style puts around it.
// (A candidate has no "&", which the button would take for a mnemonic.)
int CandidateBarWidths::button(const QToolButton &button, const QString &text, int pixels)
{
    const Face &face = at(pixels);
    // The height of one line, for a style that would look at it.
    const QSize contents(textWidth(button, text, pixels) + 2 * face.space, face.metrics.height());
    QStyleOptionToolButton option;
    option.initFrom(&button);
    option.font = face.font;
    option.fontMetrics = face.metrics;
    option.text = text;
    option.toolButtonStyle = Qt::ToolButtonTextOnly;
    option.iconSize = button.iconSize();
    option.subControls = QStyle::SC_ToolButton;
    option.state |= QStyle::State_Raised;
    if (button.autoRaise())
        option.state |= QStyle::State_AutoRaise;
    option.rect.setSize(contents);
    return button.style()->sizeFromContents(QStyle::CT_ToolButton, &option, contents, &button).width();
}

// As QLabel's size hint for plain text that does not wrap: the text's
// width, then the label's margins.
int CandidateBarWidths::label(const QLabel &label, const QString &text, int pixels)
{
    const QMargins margins = label.contentsMargins();
    return textWidth(label, text, pixels) + margins.left() + margins.right() + 2 * label.margin();
}

CandidateBar::CandidateBar(QWidget *parent, const std::function<void(std::size_t)> &take)
    : QFrame(parent), letters_(new QLabel(this)), widths_(fonts::candidateBar()), pixels_(widths_.largestPixels())
{
    setObjectName(QStringLiteral("candidateBar"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setFont(widths_.font(pixels_));
    setCursor(Qt::ArrowCursor);
    setFixedSize(KeyboardWidth, LetterPanelHeight);
    letters_->setObjectName(QStringLiteral("romanised"));
    letters_->setTextFormat(Qt::PlainText);
    letters_->setContentsMargins(4, 0, 4, 0);
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("candidate%1").arg(i + 1));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(true);
        button->hide();
        // A press takes the candidate, as a press on the keyboards types.
        connect(button, &QToolButton::pressed, this, [take, i] { take(i); });
        candidates_[i] = button;
    }
}

void CandidateBar::showComposition(const bysound::Composition &composition, const WordListReader &wordList)
{
    const bool composing = composition.active();
    QString line = QString::fromLatin1(composition.romanised);
    if (const QString status = statusOf(wordList, composing); !status.isEmpty())
        line = line.isEmpty() ? status : line + QStringLiteral("  \u00B7  ") + status;
    else if (line.isEmpty())
        line = tr("Type Thai as it sounds, as in \u201Csawatdi\u201D");
    // The whole of what is wrong with the word list stays at hand while the
    // letters take the line's room.
    const QString problem = wordList.state() == WordListReader::State::Missing ? statusOf(wordList, false) : QString();
    letters_->setToolTip(problem);
    letters_->setAccessibleDescription(problem);
    letters_->setText(line);
    offered_ = std::min(composition.candidates.size(), candidates_.size());
    for (std::size_t i = 0; i < offered_; ++i) {
        QToolButton *button = candidates_[i];
        button->setText(QString::number(i + 1) + QLatin1Char(' ') + toQString(composition.candidates[i].thai));
        // The candidate shown in the line stands raised; the others lie flat.
        // Each is changed only when it changes, as each change repaints.
        const bool chosen = i == composition.chosen;
        if (button->autoRaise() == chosen)
            button->setAutoRaise(!chosen);
        if (const QString description = chosen ? tr("shown in the line") : QString();
            button->accessibleDescription() != description)
            button->setAccessibleDescription(description);
    }
    arrange();
}

// Every candidate offered shows: where they do not all fit in the two rows,
// the bar's face is made smaller, down to 11 pixels, the largest size at
// which they fit. The items' widths at a size come from the face's metrics
// at it, each measured only when the rows come to it. The size rarely
// changes from one key to the next, so the search starts from the size the
// items are in and its neighbour, then halves what is left: a key measures
// the items at one or two sizes, at most four. The items are set in the
// face found only when its size changes.
void CandidateBar::arrange()
{
    struct Arrangement {
        std::vector<std::optional<CellRect>> places;   // the letters', then the candidates'
        bool all = false;                              // every item placed
    };
    const int smallest = widths_.smallestPixels();
    const int largest = widths_.largestPixels();
    std::vector<std::optional<Arrangement>> tried(std::size_t(largest - smallest + 1));
    auto arrangedAt = [&](int pixels) -> const Arrangement & {
        std::optional<Arrangement> &arrangement = tried[std::size_t(pixels - smallest)];
        if (!arrangement) {
            CandidateBarFlow flow(width(), RowHeight);
            arrangement.emplace();
            std::vector<std::optional<CellRect>> &places = arrangement->places;
            places.assign(offered_ + 1, std::nullopt);
            places[0] = flow.place(widths_.label(*letters_, letters_->text(), pixels));
            for (std::size_t i = 0; i < offered_ && !flow.full(); ++i)
                places[i + 1] = flow.place(widths_.button(*candidates_[i], candidates_[i]->text(), pixels));
            arrangement->all = !flow.full();
        }
        return *arrangement;
    };
    // The size is in [low, high]: every size above high leaves an item out,
    // and low is the smallest or a size at which all fit.
    int low = smallest;
    int high = largest;
    auto probe = [&](int pixels) {
        if (arrangedAt(pixels).all)
            low = pixels;
        else
            high = pixels - 1;
    };
    const int last = std::clamp(pixels_, smallest, largest);
    probe(last);
    if (low < high)
        probe(low == last ? last + 1 : last - 1);
    while (low < high)
        probe((low + high + 1) / 2);
    const std::vector<std::optional<CellRect>> &places = arrangedAt(low).places;
    if (low != pixels_) {
        const QFont &face = widths_.font(low);
        letters_->setFont(face);
        for (QToolButton *button : candidates_)
            button->setFont(face);
        pixels_ = low;
    }
    auto place = [](QWidget *item, const std::optional<CellRect> &at) {
        if (at)
            item->setGeometry(at->x, at->y, at->width, at->height);
        item->setVisible(at.has_value());
    };
    place(letters_, places[0]);
    shown_ = 0;
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        QToolButton *button = candidates_[i];
        place(button, i < offered_ ? places[i + 1] : std::nullopt);
        shown_ += button->isVisibleTo(this) ? 1 : 0;
        // A button hidden while the mouse was on it got no leave: it is
        // drawn raised as if hovered until the mouse comes back, unless told.
        if (button->testAttribute(Qt::WA_UnderMouse) && !button->rect().contains(button->mapFromGlobal(QCursor::pos())))
            button->setAttribute(Qt::WA_UnderMouse, false);
    }
}

}   // namespace korvo
