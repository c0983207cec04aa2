#include "CandidateBar.h"

#include "CandidateBarLayout.h"
#include "CandidateStrip.h"
#include "Fonts.h"
#include "KeyboardGeometry.h"
#include "QtTis620.h"

#include <QLabel>
#include <QToolButton>

#include <vector>

namespace korvo {
namespace {

constexpr int RowHeight = (LetterPanelHeight - 2 * CandidateBarMargin) / CandidateBarRows;
constexpr int SmallestPixels = 11;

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
    return {};
}

}   // namespace

CandidateBar::CandidateBar(QWidget *parent, const std::function<void(std::size_t)> &take)
    : QFrame(parent), letters_(new QLabel(this))
{
    setObjectName(QStringLiteral("candidateBar"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setFont(fonts::candidateBar());
    setCursor(Qt::ArrowCursor);
    setFixedSize(KeyboardWidth, LetterPanelHeight);
    letters_->setObjectName(QStringLiteral("romanised"));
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
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        QToolButton *button = candidates_[i];
        const bool offered = i < composition.candidates.size();
        if (offered) {
            button->setText(QString::number(i + 1) + QLatin1Char(' ') + toQString(composition.candidates[i].thai));
            // The candidate shown in the line stands raised; the others lie flat.
            const bool chosen = i == composition.chosen;
            button->setAutoRaise(!chosen);
            button->setAccessibleDescription(chosen ? tr("shown in the line") : QString());
        }
        button->setVisible(offered);
    }
    arrange();
}

// Every candidate offered shows: where they do not all fit in the two rows,
// the bar's face is made smaller, a pixel at a time, down to 11 pixels.
void CandidateBar::arrange()
{
    std::vector<QWidget *> items{letters_};
    for (QToolButton *button : candidates_)
        if (button->isVisibleTo(this))
            items.push_back(button);
    QFont face = font();
    std::vector<std::optional<CellRect>> places;
    for (int pixels = face.pixelSize();; --pixels) {
        face.setPixelSize(pixels);
        std::vector<int> widths;
        for (QWidget *item : items) {
            item->setFont(face);
            widths.push_back(item->sizeHint().width());
        }
        places = candidateBarPlaces(widths, width(), RowHeight);
        if (places.back() || pixels <= SmallestPixels)
            break;
    }
    auto place = [](QWidget *item, const std::optional<CellRect> &at) {
        if (at)
            item->setGeometry(at->x, at->y, at->width, at->height);
        item->setVisible(at.has_value());
    };
    place(letters_, places[0]);
    for (std::size_t i = 1; i < places.size(); ++i)
        place(candidates_[i - 1], places[i]);
}

}   // namespace korvo
