#include "CandidateBar.h"

#include "AccessibleChildren.h"
#include "Fonts.h"
#include "QtTis620.h"

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace korvo {
namespace {

// The bar's children as assistive technology sees them: the letters first,
// then a slot for each candidate it may show, then the line on the keys.
constexpr int LettersChild = 0;
constexpr int FirstCandidateChild = 1;
constexpr int HintChild = FirstCandidateChild + int(bysound::MostCandidates);
constexpr int ChildCount = HintChild + 1;

// The words shaped are kept up to this many, for the words composed next:
// a word typed again, or a letter taken back, shows words shaped before.
constexpr std::size_t MostShapedWords = 256;
// Of them, the pictures of up to this many are kept besides those shown.
constexpr int MostWordPictures = 64;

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

QRect toQRect(const CellRect &at) { return {at.x, at.y, at.width, at.height}; }

// One of the bar's items as assistive technology sees it: the letters and
// the line on the keys as text, a candidate as a button named as drawn
// ("2 ปี่"), with a Press action that takes it, as a click does.
class BarItemFace final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    BarItemFace(CandidateBar *bar, int index) : bar_(bar), index_(index) {}

    CandidateBar *bar() const { return bar_; }
    int index() const { return index_; }

    bool isValid() const override { return bar_ && index_ >= 0 && index_ < ChildCount; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QAccessible::Role role() const override { return isCandidate() ? QAccessible::Button : QAccessible::StaticText; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !shown() || !bar_->isVisible();
        state.focusable = false;
        return state;
    }

    QRect rect() const override
    {
        if (!shown())
            return {};
        const QRect at = isCandidate()            ? bar_->candidateRect(candidate())
                         : index_ == LettersChild ? bar_->lettersRect()
                                                  : bar_->hintRect();
        return {bar_->mapToGlobal(at.topLeft()), at.size()};
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!shown())
            return {};
        if (isCandidate())
            return kind == QAccessible::Name          ? bar_->candidateName(candidate())
                   : kind == QAccessible::Description ? bar_->candidateDescription(candidate())
                                                      : QString();
        if (index_ == LettersChild)
            return kind == QAccessible::Name          ? bar_->letters()
                   : kind == QAccessible::Description ? bar_->lettersDescription()
                                                      : QString();
        return kind == QAccessible::Name ? bar_->hint() : QString();
    }

    void setText(QAccessible::Text, const QString &) override {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && isCandidate())
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && isCandidate() && shown())
            bar_->press(candidate());
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    bool isCandidate() const { return index_ >= FirstCandidateChild && index_ < HintChild; }
    std::size_t candidate() const { return std::size_t(index_ - FirstCandidateChild); }
    bool shown() const
    {
        if (!isValid())
            return false;
        if (isCandidate())
            return candidate() < bar_->shownCount();
        return index_ == LettersChild || !bar_->hint().isEmpty();
    }

    QPointer<CandidateBar> bar_;
    int index_;
};

// The bar as assistive technology sees it: its items are its children. They
// are made when first asked for and live as long as the bar's face.
class BarFace final : public QAccessibleWidget {
public:
    explicit BarFace(CandidateBar *bar) : QAccessibleWidget(bar, QAccessible::Grouping) {}

    int childCount() const override { return ChildCount; }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= ChildCount)
            return nullptr;
        return items_.at(index, [&] { return new BarItemFace(bar(), index); });
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *face = dynamic_cast<const BarItemFace *>(child);
        return face && face->bar() == bar() ? face->index() : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = bar()->mapFromGlobal(QPoint(x, y));
        for (std::size_t i = 0; i < bar()->shownCount(); ++i)
            if (bar()->candidateRect(i).contains(at))
                return child(FirstCandidateChild + int(i));
        return bar()->lettersRect().contains(at) ? child(LettersChild) : nullptr;
    }

private:
    CandidateBar *bar() const { return static_cast<CandidateBar *>(widget()); }

    mutable AccessibleChildren items_;
};

QAccessibleInterface *barFaceFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(CandidateBar::staticMetaObject.className()))
        return new BarFace(static_cast<CandidateBar *>(object));
    return nullptr;
}

void tellAssistiveTechnology(CandidateBar *bar, int child, QAccessible::Event what)
{
    QAccessibleEvent event(bar, what);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

QStaticText prepared(const QString &text, const QFont &font)
{
    QStaticText shaped(text);
    shaped.setTextFormat(Qt::PlainText);
    shaped.prepare(QTransform(), font);
    return shaped;
}

}   // namespace

CandidateBar::CandidateBar(QWidget *parent, const std::function<void(std::size_t)> &take)
    : QFrame(parent), take_(take), thai_(fonts::candidateBar()), latin_(fonts::candidateBarLetters()),
      cap_(fonts::candidateBarKeyCaps())
{
    static const bool factoryInstalled = (QAccessible::installFactory(barFaceFactory), true);
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("candidateBar"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setFont(latin_);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // The bar paints all of itself: nothing under it is painted with it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QFontMetrics thai(thai_);
    const QFontMetrics latin(latin_);
    const QFontMetrics cap(cap_);
    measures_.barWidth = KeyboardWidth;
    measures_.topRowHeight = latin.height() + 4;
    measures_.rowHeight = thai.height() + 4;
    measures_.capHeight = cap.height() + 5;
    measures_.capWidth = std::max(cap.horizontalAdvance(QStringLiteral("9")) + 8, measures_.capHeight - 2);
    thaiHeight_ = thai.height();
    places_ = candidateBarPlaces(measures_, 0, 0, {});
    setFixedSize(KeyboardWidth, places_.height);
}

const std::shared_ptr<CandidateBar::Shaped> &CandidateBar::shaped(const QString &text)
{
    if (const auto found = shapedWords_.find(text); found != shapedWords_.end())
        return found->second;
    if (shapedWords_.size() >= MostShapedWords)
        shapedWords_.clear();   // the words shown keep theirs
    auto made = std::make_shared<Shaped>(Shaped{prepared(text, thai_), 0, {}, {}});
    made->width = int(std::ceil(made->text.size().width()));
    return shapedWords_.emplace(text, std::move(made)).first->second;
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
    // How to take and choose, while a word is composed and before.
    const QString hint
        = tr("Enter or Space Space takes \u00B7 1\u20139 choose \u00B7 Space breaks a word \u00B7 Esc drops");
    std::vector<Word> words;
    const std::size_t count = std::min(composition.candidates.size(), bysound::MostCandidates);
    words.reserve(count);
    std::vector<int> widths;
    widths.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        QString text = toQString(composition.candidates[i].thai);
        const std::shared_ptr<Shaped> &shape = shaped(text);
        widths.push_back(shape->width);
        words.push_back({std::move(text), shape});
    }
    const QFontMetrics latin(latin_);
    const int lettersWidth = line == letters_ ? lettersWidth_ : latin.horizontalAdvance(line) + 2;
    const int hintWidth = hint.isEmpty() ? 0 : hint == hint_ ? hintWidth_ : latin.horizontalAdvance(hint) + 2;
    // While a word is composed the bar keeps the height it took, so that the
    // line under it does not jump as letters come and go.
    const int least = composing_ && composing ? places_.height : 0;
    CandidateBarPlaces places
        = candidateBarPlaces(measures_, lettersWidth, hintWidth, widths, CandidateBarLeastRows, least);
    const std::size_t chosen = composition.chosen;

    // Only what changed is painted again.
    const bool resized = places.height != places_.height;
    if (!resized) {
        if (line != letters_ || places.letters != places_.letters) {
            updateRect(places_.letters);
            updateRect(places.letters);
        }
        if (hint != hint_ || places.hint != places_.hint) {
            updateRect(places_.hint);
            updateRect(places.hint);
        }
        for (std::size_t i = 0; i < std::max(words.size(), words_.size()); ++i) {
            const bool was = i < words_.size();
            const bool is = i < words.size();
            if (was && is && words[i].text == words_[i].text && places.candidates[i] == places_.candidates[i]
                && (i == chosen) == (i == chosen_) && int(i) != hovered_)
                continue;
            if (was)
                updateRect(places_.candidates[i]);
            if (is)
                updateRect(places.candidates[i]);
        }
    }
    const bool tell = QAccessible::isActive();
    const std::vector<Word> before = tell ? words_ : std::vector<Word>();
    const CandidateBarPlaces placesBefore = tell ? places_ : CandidateBarPlaces();
    const QString lettersBefore = letters_;
    const QString hintBefore = hint_;
    const std::size_t chosenBefore = chosen_;

    letters_ = line;
    lettersWidth_ = lettersWidth;
    problem_ = problem;
    hint_ = hint;
    hintWidth_ = hintWidth;
    words_ = std::move(words);
    chosen_ = chosen;
    places_ = std::move(places);
    composing_ = composing;
    // What was lit under the pointer belongs to the words before.
    hovered_ = -1;
    if (resized) {
        setFixedHeight(places_.height);
        update();
    }
    setToolTip(QString());

    if (!tell)
        return;
    if (lettersBefore != letters_)
        tellAssistiveTechnology(this, LettersChild, QAccessible::NameChanged);
    if (hintBefore.isEmpty() != hint_.isEmpty())
        tellAssistiveTechnology(this, HintChild, hint_.isEmpty() ? QAccessible::ObjectHide : QAccessible::ObjectShow);
    for (std::size_t i = 0; i < bysound::MostCandidates; ++i) {
        const int child = FirstCandidateChild + int(i);
        const bool was = i < before.size();
        const bool is = i < words_.size();
        if (was != is)
            tellAssistiveTechnology(this, child, is ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        if (!is)
            continue;
        if (!was || before[i].text != words_[i].text)
            tellAssistiveTechnology(this, child, QAccessible::NameChanged);
        if ((i == chosen_) != (i == chosenBefore))
            tellAssistiveTechnology(this, child, QAccessible::DescriptionChanged);
        if (!was || placesBefore.candidates[i] != places_.candidates[i])
            tellAssistiveTechnology(this, child, QAccessible::LocationChanged);
    }
}

QString CandidateBar::candidateName(std::size_t index) const
{
    return QString::number(index + 1) + QLatin1Char(' ') + words_.at(index).text;
}

QString CandidateBar::candidateDescription(std::size_t index) const
{
    return index == chosen_ ? tr("shown in the line") : QString();
}

// The word larger than the bar draws it, and the keys that take it.
QString CandidateBar::candidateTip(std::size_t index) const
{
    const QString keys
        = index == chosen_ ? tr("key %1, Enter or Space Space").arg(index + 1) : tr("key %1").arg(index + 1);
    return QStringLiteral("<p style=\"font-family:'%1'; font-size:%2px; margin:0\">%3</p><p style=\"margin:0\">%4</p>")
        .arg(thai_.family())
        .arg(2 * thai_.pixelSize())
        .arg(words_.at(index).text.toHtmlEscaped(), keys.toHtmlEscaped());
}

QRect CandidateBar::candidateRect(std::size_t index) const { return toQRect(places_.candidates.at(index)); }

QRect CandidateBar::lettersRect() const { return toQRect(places_.letters); }

QRect CandidateBar::hintRect() const { return toQRect(places_.hint); }

void CandidateBar::press(std::size_t index)
{
    if (index < words_.size() && isVisible())
        take_(index);
}

bool CandidateBar::event(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        keyCaps_.clear();   // drawn again in the new colours
        hintPicture_ = QPixmap();
        for (const auto &[text, word] : shapedWords_) {
            word->picture = QPixmap();
            word->chosenPicture = QPixmap();
        }
    }
    if (event->type() != QEvent::ToolTip)
        return QFrame::event(event);
    // The tip goes when the pointer leaves the candidate, as it would leave
    // a button.
    const auto *help = static_cast<QHelpEvent *>(event);
    if (const auto index = candidateAt(places_, help->pos().x(), help->pos().y()))
        QToolTip::showText(help->globalPos(), candidateTip(*index), this, candidateRect(*index));
    else if (!problem_.isEmpty() && lettersRect().contains(help->pos()))
        QToolTip::showText(help->globalPos(), problem_, this, lettersRect());
    else
        QToolTip::hideText();
    return true;
}

void CandidateBar::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, palette().color(backgroundRole()));
    drawFrame(&painter);
    const QColor text = palette().color(QPalette::WindowText);
    if (dirty.intersects(lettersRect())) {
        painter.setFont(latin_);
        painter.setPen(text);
        // Drawn from its baseline: a line of its own, which needs no laying out.
        const QRect at = lettersRect();
        const QFontMetrics metrics(latin_);
        painter.save();
        painter.setClipRect(at, Qt::IntersectClip);
        painter.drawText(QPoint(at.x(), at.y() + (at.height() - metrics.height()) / 2 + metrics.ascent()), letters_);
        painter.restore();
    }
    if (!hint_.isEmpty() && dirty.intersects(hintRect())) {
        // The line on the keys, shaped and drawn once: laid out in its box at
        // every key it cost more than the candidates, and drawn as text as
        // much as they.
        const qreal ratio = devicePixelRatioF();
        if (hintText_.text() != hint_ || hintPicture_.devicePixelRatio() != ratio) {
            hintText_ = prepared(hint_, latin_);
            hintPicture_ = pictureOf(hintText_,
                                     QSize(int(std::ceil(hintText_.size().width())) + 1, QFontMetrics(latin_).height()),
                                     latin_, palette().color(QPalette::PlaceholderText));
        }
        const QRect at = hintRect();
        const int width = int(hintPicture_.deviceIndependentSize().width());
        painter.drawPixmap(QPoint(words_.empty() ? at.x() : at.right() + 1 - width,
                                  at.y() + (at.height() - QFontMetrics(latin_).height()) / 2),
                           hintPicture_);
    }
    for (std::size_t i = 0; i < words_.size(); ++i)
        if (dirty.intersects(candidateRect(i)))
            paintCandidate(painter, i);
}

// A candidate: its digit on a key cap, then its word; the one shown in the
// line on the highlight, the one under the pointer lit.
void CandidateBar::paintCandidate(QPainter &painter, std::size_t index) const
{
    const QRect at = candidateRect(index);
    const bool chosen = index == chosen_;
    const bool lit = int(index) == hovered_;
    painter.save();
    painter.setClipRect(at);
    if (chosen || lit) {
        QColor back = palette().color(QPalette::Highlight);
        if (!chosen)
            back.setAlpha(60);
        painter.setPen(Qt::NoPen);
        painter.setBrush(back);
        painter.drawRoundedRect(QRectF(at).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    const QRect cap = toQRect(places_.caps.at(index));
    painter.drawPixmap(cap.topLeft(), keyCap(index));
    Shaped &word = *words_.at(index).shaped;
    const QPoint wordAt(cap.right() + 1 + CandidateBarCapGap, at.y() + (at.height() - thaiHeight_) / 2);
    painter.drawPixmap(wordAt, wordPicture(word, chosen));
    painter.restore();
}

// A press with any mouse button takes the candidate under it, as the
// keyboards type on a press.
void CandidateBar::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (const auto index = candidateAt(places_, at.x(), at.y()))
        press(*index);
}

void CandidateBar::mouseDoubleClickEvent(QMouseEvent *event) { mousePressEvent(event); }

void CandidateBar::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const auto index = candidateAt(places_, at.x(), at.y());
    setHovered(index ? int(*index) : -1);
}

void CandidateBar::leaveEvent(QEvent *event)
{
    setHovered(-1);
    QFrame::leaveEvent(event);
}

void CandidateBar::setHovered(int index)
{
    if (index == hovered_)
        return;
    if (hovered_ >= 0 && std::size_t(hovered_) < words_.size())
        updateRect(places_.candidates[std::size_t(hovered_)]);
    hovered_ = index;
    if (hovered_ >= 0 && std::size_t(hovered_) < words_.size())
        updateRect(places_.candidates[std::size_t(hovered_)]);
}

// A text's picture in a colour, for the screen's pixel ratio.
QPixmap CandidateBar::pictureOf(const QStaticText &text, QSize size, const QFont &font, const QColor &colour) const
{
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawStaticText(QPoint(), text);
    return picture;
}

// A word's picture in the text's colour, or the highlight's for the one
// shown in the line, drawn once for the screen's pixel ratio: copying it
// costs a fraction of drawing its glyphs again.
const QPixmap &CandidateBar::wordPicture(Shaped &word, bool chosen) const
{
    QPixmap &picture = chosen ? word.chosenPicture : word.picture;
    if (picture.isNull() || picture.devicePixelRatio() != devicePixelRatioF()) {
        if (++wordPictures_ > MostWordPictures) {
            wordPictures_ = 0;
            for (const auto &[text, kept] : shapedWords_)
                if (kept.use_count() == 1) {   // not among the words shown
                    kept->picture = QPixmap();
                    kept->chosenPicture = QPixmap();
                }
        }
        picture = pictureOf(word.text, QSize(word.width + 2, thaiHeight_), thai_,
                            palette().color(chosen ? QPalette::HighlightedText : QPalette::WindowText));
    }
    return picture;
}

// The key cap of a digit: a raised key, its lower edge darker, the digit on
// it. Drawn once for the screen's pixel ratio, then copied.
const QPixmap &CandidateBar::keyCap(std::size_t index) const
{
    const qreal ratio = devicePixelRatioF();
    if (keyCaps_.empty() || keyCaps_.front().devicePixelRatio() != ratio) {
        keyCaps_.clear();
        const QSize size(measures_.capWidth, measures_.capHeight);
        for (std::size_t i = 0; i < bysound::MostCandidates; ++i) {
            QPixmap cap(size * ratio);
            cap.setDevicePixelRatio(ratio);
            cap.fill(Qt::transparent);
            QPainter painter(&cap);
            painter.setRenderHint(QPainter::Antialiasing);
            const QRectF key = QRectF(QPointF(), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
            painter.setPen(palette().color(QPalette::Mid));
            painter.setBrush(palette().color(QPalette::Button));
            painter.drawRoundedRect(key, 3, 3);
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawLine(QPointF(key.left() + 2, key.bottom() - 1), QPointF(key.right() - 2, key.bottom() - 1));
            painter.setPen(palette().color(QPalette::ButtonText));
            painter.setFont(cap_);
            painter.drawText(QRectF(QPointF(), QSizeF(size)).adjusted(0, 0, 0, -1), Qt::AlignCenter,
                             QString::number(i + 1));
            keyCaps_.push_back(std::move(cap));
        }
    }
    return keyCaps_[index];
}

void CandidateBar::updateRect(const CellRect &rect)
{
    if (rect.width > 0 && rect.height > 0)
        update(toQRect(rect));
}

}   // namespace korvo
